#pragma once

#include "economy/ads/AdsManagerStich.h"

#include <functional>

/// Rewarded ads for a window that waits for how they end. Without an ads service none is ready.
namespace RewardedAds {

bool IsReady(const QString& place);
/// False when there is no ad to show, in which case neither action will run.
bool Show(const QString& place, const QString& customReward, std::function<void()> onSuccess,
          std::function<void()> onFailure);

inline bool IsReady(AdsLocations place)
{
    return IsReady(AdsManagerStich::NameOf(place));
}

inline bool Show(AdsLocations place, const QString& customReward, std::function<void()> onSuccess,
                 std::function<void()> onFailure)
{
    return Show(AdsManagerStich::NameOf(place), customReward, std::move(onSuccess), std::move(onFailure));
}

} // namespace RewardedAds
