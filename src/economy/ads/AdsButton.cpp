/*
 * Keeps the state of a rewarded-ad button and runs its press. UpdateState derives everything shown
 * from the ads manager, and is run on activation, on reward and user events, and by the clock
 * while the button is blocked. A press blocks the button at once, then pays coins, if the place
 * pays any, and signals success a frame after the reward.
 */
#include "economy/ads/AdsButton.h"

#include "backend/account/UserManager.h"
#include "economy/ads/IAdsManager.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/services/ServiceLocator.h"
#include "platform/IReachability.h"
#include "platform/Services.h"

#include <QCoreApplication>

using namespace std::chrono_literals;
using Engine::Format;
using Tessaly::Ads::AdsEvents;
using Tessaly::Ads::IAdsManager;

namespace {

IAdsManager* Ads()
{
    return Tessaly::ServiceLocator::Get<IAdsManager>();
}

QString WaitText(std::chrono::seconds wait)
{
    // Splits the wait into fields: 3725 s is 1 h 2 min 5 s and reads "1h 2m", while 125 s reads
    // "2m 5s".
    const std::chrono::hh_mm_ss time(wait);
    const auto minutes = time.minutes().count();
    const auto seconds = time.seconds().count();
    if (wait >= 1h)
        return Format(QCoreApplication::translate("Terms", "next in {0}h {1}m "), time.hours().count(),
                      minutes);
    if (wait >= 1min)
        return Format(QCoreApplication::translate("Terms", "next in {0}m {1}s"), minutes, seconds);
    return Format(QCoreApplication::translate("Terms", "next in {0}s"), seconds);
}

/// The screens of the other places grant their own rewards.
bool PaysCoins(AdsLocations place)
{
    // The comparison relies on the order of the enumerators: a place added after AlbumBuy pays
    // coins here.
    return place == AdsLocations::Coins || place > AdsLocations::AlbumBuy;
}

} // namespace

void AdsButton::OnActivated()
{
    if (IAdsManager* ads = Ads())
        ConnectWhileActive(ads->Events(), &AdsEvents::RewardCompleted, &AdsButton::UpdateState);
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &AdsButton::UpdateState);
    // Activation gives back the single press that oncePerAvailable takes away.
    _enabledAlready = true;
    UpdateState();
}

void AdsButton::UpdateState()
{
    const IAdsManager* ads = Ads();
    if (!ads)
        return;
    const bool ready = ads->IsAnyRewardedReady(Place());
    const std::chrono::seconds wait = _hasTimer ? ads->GetTimeForRewardedReady(Place()) : 0s;
    // The manager reports no wait as a negative time, so zero and below both count as ready.
    _state = ready && wait <= 0s;
    // A countdown appears only when the interval is the sole obstacle; a place without a ready ad
    // shows none.
    _timerText = ready && !_state ? WaitText(wait) : QString();
    _usable = _enabledAlready && _state;
    _reachable = Platform::Get<Platform::IReachability>().IsReachable();
    _amountText = ads->GetAdsPlaceRewardString(Place());
    emit changed();
}

void AdsButton::Timer()
{
    // A button that is ready and online is left alone until an event or a press changes it.
    if (!_state || !_reachable)
        UpdateState();
}

void AdsButton::OnClick()
{
    Engine::Console::Info("AdsButton.click");
    IAdsManager* ads = Ads();
    if (!ads)
        return;
    if (_oncePerAvailable)
        _enabledAlready = false;
    // The next tick looks again, in case the request is never answered.
    _state = false;
    _usable = false;
    emit changed();

    // The coins are the player's even when this button has gone by the end of the ad.
    const auto watched = [coins = PaysCoins(_adsActionType) ? ads->GetAdsPlaceRewardInt(Place()) : 0,
                          then =
                              Engine::Guarded(this, [this] { CallLater(0, [this] { DelayedInvoke(); }); })] {
        if (coins > 0)
            Rewards::CreditAndShow({"Coins", coins}, "AdsWatched");
        then();
    };
    // Only the coin payment works without the button; the follow-up and the failure handler are
    // guarded by it.
    ads->ShowRewarded(Place(), {}, watched, Engine::Guarded(this, [this] { UpdateState(); }));
}

void AdsButton::DelayedInvoke()
{
    emit success();
    UpdateState();
}
