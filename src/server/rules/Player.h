// What the backend knows of one player.
#pragma once

#include "server/rules/Wallet.h"

#include <map>
#include <set>
#include <string>

namespace Server {

// Whole UTC days since 1970-01-01.
constexpr int DayOf(std::int64_t time)
{
    constexpr std::int64_t kSecondsPerDay = 86400;
    // The time is in seconds: 86399 is still day 0, and 86400 is day 1.
    return static_cast<int>(time / kSecondsPerDay);
}

struct AlbumAds
{
    int watched = 0;
    std::int64_t lastWatched = 0;

    bool operator==(const AlbumAds&) const = default;
};

struct PatternState
{
    bool completed = false;
    std::set<int> shieldedColors;

    bool operator==(const PatternState&) const = default;
};

struct Player
{
    std::string id;
    std::int64_t createdAt = 0;
    std::string displayName;
    Wallet wallet;

    bool firstSession = true;
    bool shareRewardGiven = false;
    // The latest day whose daily reward was claimed. A claim needs a later day, so the initial 0
    // lets a new player claim from day 1 on.
    int lastDailyDay = 0;
    int daysInRow = 0;
    int lastWatchedDay = 0;

    std::set<int> albums;
    std::set<int> patterns;
    // Albums from which a pattern was unlocked singly. Buying the album later does not remove it
    // here.
    std::set<int> partialAlbums;
    std::map<int, AlbumAds> albumAds;
    std::map<int, int> patternAds;
    std::map<int, PatternState> patternStates;

    std::map<std::string, std::string> segments;
    // Each as "invite:ID" or "promo:ID".
    std::set<std::string> usedLinks;

    // Compares all members, so a field added later is included without a change here.
    bool operator==(const Player&) const = default;
};

} // namespace Server
