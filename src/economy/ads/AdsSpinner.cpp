/*
 * Switches the spinner on at RewardStarted and off at whichever of the three outcome signals
 * follows.
 */
#include "economy/ads/AdsSpinner.h"

#include "economy/ads/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Ads {

void AdsSpinner::OnFirstFrame()
{
    // Comes before the lookup, so the spinner is hidden even when there is no service.
    Show(false);
    auto* ads = ServiceLocator::Get<IAdsManager>();
    if (!ads)
        return;
    // Connected to this object, so that they end with it.
    const AdsEvents* events = ads->Events();
    connect(events, &AdsEvents::RewardStarted, this, [this] { Show(true); });
    connect(events, &AdsEvents::RewardCanceled, this, [this] { Show(false); });
    connect(events, &AdsEvents::RewardErrorShowed, this, [this] { Show(false); });
    connect(events, &AdsEvents::RewardCompleted, this, [this] { Show(false); });
}

void AdsSpinner::Show(bool shown)
{
    _shown = shown;
    // Emitted even when the value stays the same.
    emit shownChanged();
}

} // namespace Tessaly::Ads
