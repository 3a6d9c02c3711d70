// The wire of the economy; its rules are in Economy and DailyBonus.
#include "server/Failure.h"
#include "server/api/Route.h"
#include "server/rules/Economy.h"
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

namespace Server {

namespace {

// Built anew for each call with settings read at that moment, so an edited price counts from the
// next call on. It dereferences the player, so it suits only routes with Access::Player.
Economy EconomyOf(const Call& call)
{
    return {*call.player, call.content.GetCatalogue(), call.content.ReadSettings(), call.now};
}

// Reads the wallet as it is now, so handlers must call it after their change, not before.
Json Balance(const Call& call)
{
    return {{"balance", WalletJson(call.player->wallet)}};
}

Response AdReply(const AdProgress& progress)
{
    Json data = {{"amount", progress.watched}};
    // The game takes the mere presence of this member for a yes.
    if (progress.unlocked)
        data["Success"] = true;
    return EventReply(data);
}

Response UseCurrency(const Call& call)
{
    const Currency currency = CurrencyNamed(call.attributes.Text("currencyId"));
    // May be left out or null, but a reason of another type than text is still refused.
    const std::string reason = call.attributes.Has("reason") ? call.attributes.Text("reason") : "";
    EconomyOf(call).UseCurrency(currency, call.attributes.Integer("amount"), reason);
    return EventReply(Balance(call));
}

// Takes nothing from the request: it is one purchase of Bombs through the same rule that BuyGoods
// uses.
Response GetBombs(const Call& call)
{
    EconomyOf(call).BuyBoosters(Currency::Bombs, 1);
    return EventReply(Balance(call));
}

Response ShieldColor(const Call& call)
{
    EconomyOf(call).ShieldColor(call.attributes.Integer("patternId"), call.attributes.Integer("colorId", 0));
    // Balance and record are both taken after the shielding, so the game receives the state that
    // includes it.
    Json data = Balance(call);
    data["data"] = PlayerData(call);
    return EventReply(data);
}

Response PatternCompleted(const Call& call)
{
    EconomyOf(call).RewardCompletion(call.attributes.Integer("patternId"),
                                     call.attributes.Integer("rewardAmount", 0));
    return EventReply(Balance(call));
}

Response ShareReward(const Call& call)
{
    EconomyOf(call).RewardShare();
    return EventReply(Balance(call));
}

Response BuyAlbum(const Call& call)
{
    EconomyOf(call).BuyAlbum(call.attributes.Integer("albumId"));
    // Here "balance" is the bare number of Coins, not the whole wallet that Balance would send.
    return EventReply({{"balance", call.player->wallet.Balance(Currency::Coins)}});
}

Response GetPattern(const Call& call)
{
    EconomyOf(call).UnlockPattern(call.attributes.Integer("albumId"), call.attributes.Integer("patternId"));
    return EmptyEventReply();
}

Response AdsForAlbumWatched(const Call& call)
{
    return AdReply(EconomyOf(call).WatchAdForAlbum(call.attributes.Integer("albumId")));
}

Response WatchAdsForPattern(const Call& call)
{
    // On this route the member called "albumId" carries a pattern's id.
    const int patternId = call.attributes.Integer("albumId");
    return AdReply(EconomyOf(call).WatchAdForPattern(patternId, call.attributes.Integer("adsNeeded", 0)));
}

Response GetDaily(const Call& call)
{
    Player& player = *call.player;
    // The flag is sent as a number: missing or 0 means no, any other integer means yes, and a JSON
    // true is refused as no integer.
    const bool doubled = call.attributes.Integer("doubleReward", 0) != 0;
    // A claim that is turned down is no error: "result" is false, and the balance and day counts
    // follow as Claim left them.
    const bool claimed = call.content.ReadDailyBonus().Claim(player, DayOf(call.now), doubled);
    return EventReply({{"result", claimed},
                       {"balance", WalletJson(player.wallet)},
                       {"LastDaily", player.lastDailyDay},
                       {"DaysInRow", player.daysInRow}});
}

// Shared by buying and consuming. Coins are a Currency like the boosters, so without this check
// they could be bought or consumed as goods.
Currency GoodOf(const Call& call)
{
    const Currency good = CurrencyNamed(call.attributes.Text("shortCode"));
    if (good == Currency::Coins)
        throw BadRequest("Coins are not a virtual good");
    return good;
}

Response BuyGoods(const Call& call)
{
    if (CurrencyNamed(call.attributes.Text("currencyShortCode")) != Currency::Coins)
        throw BadRequest("Virtual goods are sold for Coins");
    const Currency good = GoodOf(call);
    // The quantity answered is what BuyBoosters returns, not the number that was asked for.
    const std::int64_t quantity = EconomyOf(call).BuyBoosters(good, call.attributes.Integer("quantity", 1));
    const Json item = {{"shortCode", NameOf(good)}, {"quantity", quantity}};
    // Uses Reply and adds "scriptData" by hand, because "boughtItems" has to stand beside it
    // rather than inside it.
    return Reply({{"boughtItems", Json::array({item})}, {"scriptData", Balance(call)}});
}

Response ConsumeGoods(const Call& call)
{
    // Goes straight to the wallet without Economy, since using up a good involves no price or
    // setting.
    call.player->wallet.Spend(GoodOf(call), call.attributes.Integer("quantity", 1));
    return EventReply(Balance(call));
}

// Each route here demands a player, which is why the handlers use call.player without a null
// check.
constexpr Route kRoutes[] = {
    {"POST", "/events/UseCurrency", Access::Player, UseCurrency},
    {"POST", "/events/GetBombs", Access::Player, GetBombs},
    {"POST", "/events/ShieldColor", Access::Player, ShieldColor},
    {"POST", "/events/patternCompleted", Access::Player, PatternCompleted},
    {"POST", "/events/ShareReward", Access::Player, ShareReward},
    {"POST", "/events/BuyAlbum", Access::Player, BuyAlbum},
    {"POST", "/events/GetPattern", Access::Player, GetPattern},
    {"POST", "/events/AdsForAlbumWatched", Access::Player, AdsForAlbumWatched},
    {"POST", "/events/WatchAdsForPattern", Access::Player, WatchAdsForPattern},
    {"POST", "/events/GetDaily", Access::Player, GetDaily},
    {"POST", "/virtual-goods/buy", Access::Player, BuyGoods},
    {"POST", "/virtual-goods/consume", Access::Player, ConsumeGoods},
};

} // namespace

std::span<const Route> EconomyRoutes()
{
    return kRoutes;
}

} // namespace Server
