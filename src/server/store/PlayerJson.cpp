/*
 * Turns a player into the text that the database keeps and back again, and builds the JSON that
 * the game reads. The stored form goes through the to_json and from_json pairs, which EncodePlayer
 * and DecodePlayer reach through the JSON library. The game's forms are put together by hand under
 * their own keys, so a change to one form does not alter the other.
 */
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Server {

// The JSON library finds these by argument-dependent lookup. The members' names are the stored keys, and a
// member that an older record lacks keeps its default.
void to_json(nlohmann::json& json, const Wallet& wallet)
{
    for (const Currency currency : kCurrencies)
        json[NameOf(currency)] = wallet.Balance(currency);
}

void from_json(const nlohmann::json& json, Wallet& wallet)
{
    // The reset comes first, so that what the wallet held before does not mix with what is read.
    wallet = {};
    for (const Currency currency : kCurrencies)
        wallet.Credit(currency, json.value(NameOf(currency), 0));
}

// Renaming a member in these lists abandons its stored values: the old key is ignored on reading
// and the default is taken.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AlbumAds, watched, lastWatched)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PatternState, completed, shieldedColors)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, createdAt, displayName, wallet, firstSession,
                                                shareRewardGiven, lastDailyDay, daysInRow, lastWatchedDay,
                                                albums, patterns, partialAlbums, albumAds, patternAds,
                                                patternStates, segments, usedLinks)

std::string EncodePlayer(const Player& player)
{
    return nlohmann::json(player).dump();
}

Player DecodePlayer(const std::string& text)
{
    // Text that is not JSON, or a value of the wrong type, makes the library throw, and the
    // exception passes to the caller.
    return nlohmann::json::parse(text).get<Player>();
}

Json WalletJson(const Wallet& wallet)
{
    Json json;
    for (const Currency currency : kCurrencies)
        json[NameOf(currency)] = wallet.Balance(currency);
    return json;
}

Json ScriptDataJson(const Player& player, int today, int daysInRow)
{
    // Begun as an array, so that a player without entries gives [] and not null.
    Json albumsParts = Json::array();
    for (const auto& [id, ads] : player.albumAds)
        albumsParts.push_back({{"_id", id}, {"pieces", ads.watched}, {"lastWatched", ads.lastWatched}});

    Json patternsForAds = Json::array();
    for (const auto& [id, watched] : player.patternAds)
        patternsForAds.push_back({{"_id", id}, {"watchedCount", watched}});

    Json patternExtraList = Json::array();
    for (const auto& [id, state] : player.patternStates) {
        patternExtraList.push_back({{"id", id},
                                    {"completed", state.completed},
                                    {"adsRemoved", false},
                                    {"colorsDefended", state.shieldedColors}});
    }

    // For daysInApp, a player created on day 100 who asks on day 103 gets 3; a clock that was set
    // back gives 0 and not a negative count.
    return {{"developer", false},
            {"shareRewardGiven", player.shareRewardGiven},
            {"LastDaily", player.lastDailyDay},
            {"DaysInRow", daysInRow},
            {"LastWatched", player.lastWatchedDay},
            {"daysInApp", std::max(0, today - DayOf(player.createdAt))},
            {"newPlayer_SEG", player.firstSession ? "firstSession" : "returning"},
            {"albumsOwned", player.albums},
            {"patternsOwned", player.patterns},
            {"partialAlbumsOwned", player.partialAlbums},
            {"albumsParts", albumsParts},
            {"patternsForAds", patternsForAds},
            {"patternExtraList", patternExtraList}};
}

} // namespace Server
