/*
 * Passes readiness checks and rewarded shows on to the ads manager that the service locator finds.
 */
#include "economy/ads/RewardedAds.h"

#include "economy/ads/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace RewardedAds {

using Tessaly::ServiceLocator;
using Tessaly::Ads::IAdsManager;

bool IsReady(const QString& place)
{
    const auto* ads = ServiceLocator::Get<IAdsManager>();
    return ads && ads->IsAnyRewardedReady(place);
}

bool Show(const QString& place, const QString& customReward, std::function<void()> onSuccess,
          std::function<void()> onFailure)
{
    // Read before the show, which may itself change the answer. The manager is called even when
    // this is false.
    const bool ready = IsReady(place);
    if (auto* ads = ServiceLocator::Get<IAdsManager>())
        ads->ShowRewarded(place, customReward, std::move(onSuccess), std::move(onFailure));
    return ready;
}

} // namespace RewardedAds
