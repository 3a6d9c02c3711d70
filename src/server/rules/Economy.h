// The rules by which one player earns, spends and unlocks. An operation that is not allowed throws Refusal
// and may leave the player half changed, so the caller drops that copy.
#pragma once

#include "server/content/Catalogue.h"
#include "server/rules/Player.h"
#include "server/rules/Settings.h"

namespace Server {

struct AdProgress
{
    int watched = 0;
    bool unlocked = false;
};

class Economy
{
public:
    Economy(Player& player, const Catalogue& catalogue, const Settings& settings, std::int64_t now);

    static Wallet StartingWallet();

    void UseCurrency(Currency currency, int amount, std::string_view reason);
    // Returns how many boosters the packs held.
    std::int64_t BuyBoosters(Currency booster, int packs);
    void ShieldColor(int patternId, int colorId);
    void RewardCompletion(int patternId, int coins);
    void RewardShare();

    void BuyAlbum(int albumId);
    void UnlockPattern(int albumId, int patternId);
    AdProgress WatchAdForAlbum(int albumId);
    AdProgress WatchAdForPattern(int patternId, int adsNeeded);

private:
    const Album& KnownAlbum(int albumId) const;
    PatternState& StateOf(int patternId);
    int PriceOf(const Album& album) const;

    Player& _player;
    const Catalogue& _catalogue;
    Settings _settings;
    std::int64_t _now;
};

} // namespace Server
