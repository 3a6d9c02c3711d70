/*
 * Changes one player's wallet, unlocks and ad counts according to the catalogue and the settings.
 * Payments and rewards go through the wallet, whose Refusal ends an operation that the balance
 * does not allow. Album and pattern ids are turned into objects by KnownAlbum and StateOf, which
 * refuse unknown ones. The time is fixed when the object is made, so discounts and ad days within
 * one operation go by the same moment.
 */
#include "server/rules/Economy.h"

#include "server/Failure.h"

#include <algorithm>

namespace Server {

namespace {

constexpr int kStartingCoins = 300;
constexpr int kStartingBoosters = 3;

Refusal NotForAds(const std::string& what, int id)
{
    return {"NotForAds", what + " " + std::to_string(id) + " is not offered for ads"};
}

} // namespace

Economy::Economy(Player& player, const Catalogue& catalogue, const Settings& settings, std::int64_t now)
    : _player(player), _catalogue(catalogue), _settings(settings), _now(now)
{
}

Wallet Economy::StartingWallet()
{
    Wallet wallet;
    for (const Currency currency : kCurrencies)
        wallet.Credit(currency, currency == Currency::Coins ? kStartingCoins : kStartingBoosters);
    return wallet;
}

void Economy::UseCurrency(Currency currency, int amount, std::string_view reason)
{
    // The request names no pattern, but a first session lasts exactly until the tutorial is left.
    const bool inTutorial = _player.firstSession && _settings.showTutorial;
    // Only the use of a booster is free in the tutorial. Coins are charged even then, and a
    // negative amount, which Spend turns into a gain, is still paid out.
    const bool spendsBooster = reason == "booster" && currency != Currency::Coins && amount > 0;
    if (!(inTutorial && spendsBooster))
        _player.wallet.Spend(currency, amount);
}

std::int64_t Economy::BuyBoosters(Currency booster, int packs)
{
    std::int64_t price = 0;
    std::int64_t packSize = 1;
    switch (booster) {
    case Currency::Shields:
        price = _settings.shieldPrice;
        break;
    case Currency::Cleaners:
        price = _settings.unstitchPrice;
        break;
    case Currency::Bombs:
        price = _settings.bombPrice;
        packSize = _settings.bombAmount;
        break;
    case Currency::Coins:
        throw BadRequest("Coins are not for sale");
    }
    // The product is 64 bits wide, so a large number of packs reaches the wallet's range check
    // without wrapping. With the default settings, 3 packs of bombs cost 3000 coins and bring 30
    // bombs, while 3 shields cost 75 coins.
    _player.wallet.Spend(Currency::Coins, price * packs);
    _player.wallet.Credit(booster, packSize * packs);
    return packSize * packs;
}

void Economy::ShieldColor(int patternId, int colorId)
{
    // A color that is shielded already costs nothing again. In the tutorial pattern the shield is
    // recorded but free; elsewhere it takes a shield from the wallet, or its price in coins when
    // none is left.
    const bool newlyShielded = StateOf(patternId).shieldedColors.insert(colorId).second;
    if (!newlyShielded || patternId == kTutorialPatternId)
        return;
    if (_player.wallet.Balance(Currency::Shields) > 0)
        _player.wallet.Spend(Currency::Shields, 1);
    else
        _player.wallet.Spend(Currency::Coins, _settings.shieldPrice);
}

void Economy::RewardCompletion(int patternId, int coins)
{
    // Sets the flag and looks at its old value in one step, so the first call pays and a second
    // one is refused before any coins move.
    if (std::exchange(StateOf(patternId).completed, true))
        throw Refusal("AlreadyRewarded", "This pattern's reward has been paid");
    _player.wallet.Credit(Currency::Coins, coins);
}

void Economy::RewardShare()
{
    if (std::exchange(_player.shareRewardGiven, true))
        throw Refusal("AlreadyRewarded", "The share reward has been paid");
    _player.wallet.Credit(Currency::Coins, _settings.shareReward);
}

void Economy::BuyAlbum(int albumId)
{
    const Album& album = KnownAlbum(albumId);
    // An album that the player owns is not charged again. The album goes in before the payment, so
    // a refusal for lack of coins leaves it in this copy of the player.
    if (_player.albums.insert(albumId).second)
        _player.wallet.Spend(Currency::Coins, PriceOf(album));
}

void Economy::UnlockPattern(int albumId, int patternId)
{
    if (!KnownAlbum(albumId).OffersForAd(patternId))
        throw NotForAds("Pattern", patternId);
    // Both are sets, so unlocking the same pattern again changes nothing.
    _player.patterns.insert(patternId);
    _player.partialAlbums.insert(albumId);
}

AdProgress Economy::WatchAdForAlbum(int albumId)
{
    const Album& album = KnownAlbum(albumId);
    // Being new is not enough: an album without an ad count would be unlocked by its first ad.
    if (album.adsToUnlock == 0)
        throw NotForAds("Album", albumId);
    AlbumAds& ads = _player.albumAds[albumId];
    ads.lastWatched = _now;
    _player.lastWatchedDay = DayOf(_now);
    // The count is kept with the player between calls. With adsToUnlock at 3, the first two ads
    // return 1 and 2 without unlocking, and the third adds the album. An album that was bought
    // earlier is reported as unlocked from the first ad.
    if (++ads.watched >= album.adsToUnlock)
        _player.albums.insert(albumId);
    return {ads.watched, _player.albums.contains(albumId)};
}

AdProgress Economy::WatchAdForPattern(int patternId, int adsNeeded)
{
    // The request names only the pattern, so the first album that offers it for ads is taken, and
    // UnlockPattern records that one as partly owned.
    const auto album =
        std::ranges::find_if(_catalogue.albums, [&](const Album& a) { return a.OffersForAd(patternId); });
    if (album == _catalogue.albums.end())
        throw NotForAds("Pattern", patternId);
    const int watched = ++_player.patternAds[patternId];
    _player.lastWatchedDay = DayOf(_now);
    if (watched >= adsNeeded)
        UnlockPattern(album->id, patternId);
    return {watched, _player.patterns.contains(patternId)};
}

const Album& Economy::KnownAlbum(int albumId) const
{
    const Album* album = _catalogue.FindAlbum(albumId);
    if (!album)
        throw Refusal("UnknownAlbum", "There is no album " + std::to_string(albumId));
    return *album;
}

PatternState& Economy::StateOf(int patternId)
{
    // Ids from kFirstImportedPatternId upward are accepted without a look in the catalogue. The
    // state is created empty on first use.
    if (patternId < kFirstImportedPatternId && !_catalogue.FindPattern(patternId))
        throw Refusal("UnknownPattern", "There is no pattern " + std::to_string(patternId));
    return _player.patternStates[patternId];
}

// Must stay the price that the lobby works out for its labels.
int Economy::PriceOf(const Album& album) const
{
    // A running discount replaces the whole calculation, including the reduction for owned
    // patterns. Without endsAt it has no end; with one, it is already over at that very second.
    if (album.discount && (!album.discount->endsAt || _now < *album.discount->endsAt))
        return album.discount->price;
    if (!album.HasPatternsForAds())
        return album.price;
    const auto owned = std::ranges::count_if(
        album.patterns, [&](const Pattern& p) { return _player.patterns.contains(p.id); });
    // Takes off an equal share for each owned pattern, rounded down before it is multiplied. At a
    // price of 1000 with 12 patterns the share is 83, so 5 owned ones leave 585 and all 12 still
    // leave 4.
    return static_cast<int>(album.price - owned * (album.price / std::ssize(album.patterns)));
}

} // namespace Server
