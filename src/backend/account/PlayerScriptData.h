#pragma once

#include "game/records/PlayerEntries.h"

#include <QString>

#include <vector>

/// What the backend keeps about a player besides the wallet. Days count from 1970-01-01 UTC.
struct PlayerScriptData
{
    bool developer = false;
    bool shareRewardGiven = false;
    /// The day of the last daily claim.
    int LastDaily = 0;
    int DaysInRow = 0;
    /// The day of the last rewarded ad.
    int LastWatched = 0;
    int daysInApp = 0;
    QString newPlayer_SEG;
    std::vector<int> albumsOwned;
    std::vector<int> patternsOwned;
    /// The albums of which single patterns are owned.
    std::vector<int> partialAlbumsOwned;
    std::vector<AlbumPart> albumsParts;
    std::vector<PatternsAdsWatched> patternsForAds;
    std::vector<PatternExtraState> patternExtraList;

    static void Fields(auto& self, auto&& field)
    {
        field("developer", self.developer);
        field("shareRewardGiven", self.shareRewardGiven);
        field("LastDaily", self.LastDaily);
        field("DaysInRow", self.DaysInRow);
        field("LastWatched", self.LastWatched);
        field("daysInApp", self.daysInApp);
        field("newPlayer_SEG", self.newPlayer_SEG);
        field("albumsOwned", self.albumsOwned);
        field("patternsOwned", self.patternsOwned);
        field("partialAlbumsOwned", self.partialAlbumsOwned);
        field("albumsParts", self.albumsParts);
        field("patternsForAds", self.patternsForAds);
        field("patternExtraList", self.patternExtraList);
    }
};
