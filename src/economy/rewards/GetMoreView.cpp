/*
 * Offers a random reward for watching an ad and credits it afterwards. Each kind of item has a
 * counter that outlives the window, and the amount offered grows with it until a reward is
 * granted. The chosen item carries through from Offer to WatchAd to Grant.
 */
#include "economy/rewards/GetMoreView.h"

#include "backend/account/UserManager.h"
#include "economy/ads/RewardedAds.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/Rewards.h"

#include <QRandomGenerator>

#include <array>

namespace {

struct Item
{
    Engine::PerRun<int>* counter;
    const char* title;
    const char* currency;
    AdsLocations place;
    const char* customReward;
};

/// In the order of ItemType.
const std::array<Item, 4> kItems{{
    {&PromoManager::CoinsCounter, QT_TRANSLATE_NOOP("Terms", "Coins"), "Coins", AdsLocations::Promo, ""},
    {&PromoManager::ShieldsCounter, QT_TRANSLATE_NOOP("Terms", "Shields"), "Shields", AdsLocations::Boosters,
     "ColorProtection"},
    {&PromoManager::CleanerCounter, QT_TRANSLATE_NOOP("Terms", "Unpick"), "Cleaners", AdsLocations::Boosters,
     "Cleaners"},
    {&PromoManager::BombsCounter, QT_TRANSLATE_NOOP("Terms", "Bombs"), "Bombs", AdsLocations::Boosters,
     "Bombs"},
}};

// The type is the index into the table, so the table's order must follow the enum; at() throws for
// a value outside it.
const Item& ItemOf(GetMoreView::ItemType type)
{
    return kItems.at(static_cast<std::size_t>(type));
}

} // namespace

void GetMoreView::OnActivated()
{
    Offer(static_cast<ItemType>(QRandomGenerator::global()->bounded(static_cast<int>(kItems.size()))));
}

void GetMoreView::Offer(ItemType type)
{
    const Item& item = ItemOf(type);
    const QList<int>& amounts = type == ItemType::Coins ? _coinsRewardsAmounts : _boosterRewardsAmounts;
    int& counter = **item.counter;
    // With amounts 10, 20 and 30, successive offers of one item give 10, 20, 30 and then stay at
    // 30. An empty list leaves the counter at 0 and the amount at 0.
    counter = std::min(counter + 1, static_cast<int>(amounts.size()));

    _currentType = type;
    _price = amounts.value(counter - 1);
    _title = item.title;
    _rewardId = item.currency;
    emit changed();
}

void GetMoreView::WatchAd()
{
    if (_waiting)
        return;
    const Item& item = ItemOf(_currentType);
    // Keeps the result of Show, so further presses are ignored only if it returned true.
    _waiting = RewardedAds::Show(item.place, item.customReward, Engine::Guarded(this, [this] { Grant(); }),
                                 Engine::Guarded(this, [this] { Close(); }));
    emit changed();
}

// Resets the item's counter, so its next offer starts from the first amount again. Coins go
// through the reward presentation and boosters straight to the account, whose callback closes the
// window whatever result it reports.
void GetMoreView::Grant()
{
    *ItemOf(_currentType).counter = 0;
    const auto close = Engine::Guarded(this, [this] { Close(); });
    if (_currentType == ItemType::Coins)
        Rewards::CreditAndShow({_rewardId, _price}, "AdsWatched", close);
    else
        UserManager::Credit({_rewardId, _price}, "Ad", [close](bool) { close(); });
}
