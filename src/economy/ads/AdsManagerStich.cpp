/*
 * Turns place values into their enumerator names and forwards each completed reward's place to
 * analytics.
 */
#include "economy/ads/AdsManagerStich.h"

#include "analytics/events/AnalyticsManager.h"
#include "economy/ads/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

#include <QMetaEnum>

using namespace Tessaly::Ads;

QString AdsManagerStich::NameOf(AdsLocations location)
{
    // A value outside the enum has no key; valueToKey then returns null and the result is a null
    // string.
    return QMetaEnum::fromType<AdsLocations>().valueToKey(static_cast<int>(location));
}

void AdsManagerStich::OnFirstFrame()
{
    if (auto* ads = Tessaly::ServiceLocator::Get<IAdsManager>())
        connect(ads->Events(), &AdsEvents::RewardCompleted, this, &AdsManagerStich::OnRewardCompleted);
}

void AdsManagerStich::OnRewardCompleted(const QString& place)
{
    AnalyticsManager::RewardedWatched(place, place, false);
}
