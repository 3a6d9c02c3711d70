/*
 * Sells one booster in the shop, for coins or for a rewarded ad. Prices and amounts are read from
 * the configuration at each call; only the booster, the ad's readiness and the wait are kept here.
 * Ad events and account changes lead to Refresh, whose changed signal makes bindings read
 * everything again.
 */
#include "economy/shop/ShopBoosterOffer.h"

#include "backend/account/UserManager.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/RewardedAds.h"
#include "framework/services/ServiceLocator.h"

namespace {

const GeneralConfig& Config()
{
    return GeneralGameConfig::Instance().Value();
}

// Buy and the credit for an ad both go by this name, while the ad itself is shown under the plain
// ToString.
QString CurrencyOf(BoosterType type)
{
    return type == BoosterType::ColorProtection ? "Shields" : ToString(type);
}

} // namespace

void ShopBoosterOffer::OnActivated()
{
    _waiting = false;
    if (auto* ads = Tessaly::ServiceLocator::Get<Tessaly::Ads::IAdsManager>()) {
        ConnectWhileActive(ads->Events(), &Tessaly::Ads::AdsEvents::RewardReady, &ShopBoosterOffer::Refresh);
        ConnectWhileActive(ads->Events(), &Tessaly::Ads::AdsEvents::RewardCompleted,
                           &ShopBoosterOffer::Refresh);
    }
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &ShopBoosterOffer::Refresh);
    // Catches up with what changed while the offer was inactive and its connections were down.
    Refresh();
}

void ShopBoosterOffer::Refresh()
{
    _adReady = RewardedAds::IsReady(AdsLocations::Boosters);
    emit changed();
}

// None costs 0 and so counts as affordable even with no coins, which is why Buy tests the type
// itself.
int ShopBoosterOffer::Price() const
{
    switch (_boosterType) {
    case BoosterType::ColorProtection:
        return Config().ShieldPrice;
    case BoosterType::Cleaners:
        return Config().UnstitchPrice;
    case BoosterType::Bombs:
        return Config().BombPrice;
    default:
        return 0;
    }
}

int ShopBoosterOffer::Amount() const
{
    return _boosterType == BoosterType::Bombs ? Config().BombAmount : 1;
}

int ShopBoosterOffer::AdAmount() const
{
    switch (_boosterType) {
    case BoosterType::ColorProtection:
        return Config().ShieldAdAmount;
    case BoosterType::Cleaners:
        return Config().UnstitchAdAmount;
    case BoosterType::Bombs:
        return Config().BombAdAmount;
    default:
        return 0;
    }
}

bool ShopBoosterOffer::Affordable() const
{
    return UserManager::Info().currencies.Coins >= Price();
}

void ShopBoosterOffer::Buy()
{
    // The shop is where more coins are, so too few only keep the button off.
    if (_boosterType == BoosterType::None || !UserManager::instance || !Affordable())
        return;
    // Each press buys a pack. The account, and the wallet with it, is read again after a purchase; a
    // refusal shows its toast and changes nothing.
    GSServer::VirtualBought(CurrencyOf(_boosterType), {});
}

void ShopBoosterOffer::WatchAd()
{
    if (_waiting || _boosterType == BoosterType::None)
        return;
    // Copied into the reward callback, so that the credit reads nothing from the offer.
    const QString currency = CurrencyOf(_boosterType);
    const int amount = AdAmount();
    const auto done = Engine::Guarded(this, [this] { Done(); });
    // False from Show leaves the offer free at once. After a reward the wait lasts until Credit
    // answers, whatever it answers; the last argument ends it without a credit.
    _waiting = RewardedAds::Show(
        AdsLocations::Boosters, ToString(_boosterType),
        [currency, amount, done] {
            UserManager::Credit({currency, amount}, "Ad", [done](bool) { done(); });
        },
        done);
    emit changed();
}

void ShopBoosterOffer::Done()
{
    _waiting = false;
    emit changed();
}
