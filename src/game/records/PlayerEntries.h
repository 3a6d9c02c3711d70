#pragma once

#include <vector>

// The entries of the lists in the player's backend record.

/// What the backend keeps about the player's work on one pattern.
struct PatternExtraState
{
    int id = 0;
    /// The completion reward has been granted.
    bool completed = false;
    bool adsRemoved = false;
    /// The palette indices that the player has shielded.
    std::vector<int> colorsDefended;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("completed", self.completed);
        field("adsRemoved", self.adsRemoved);
        field("colorsDefended", self.colorsDefended);
    }
};

/// The rewarded ads watched towards unlocking an album.
struct AlbumPart
{
    int _id = 0;
    int pieces = 0;
    /// In seconds since 1970, UTC.
    int lastWatched = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("_id", self._id);
        field("pieces", self.pieces);
        field("lastWatched", self.lastWatched);
    }
};

/// The rewarded ads watched towards unlocking a pattern.
struct PatternsAdsWatched
{
    int _id = 0;
    int watchedCount = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("_id", self._id);
        field("watchedCount", self.watchedCount);
    }
};
