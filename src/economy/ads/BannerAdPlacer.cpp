/*
 * Swaps the screen's own banner in on activation and, on hiding, restores the one it displaced.
 */
#include "economy/ads/BannerAdPlacer.h"

#include "economy/ads/IAdsManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Ads {

void BannerAdPlacer::OnActivated()
{
    _hided = false;
    IAdsManager* ads = ServiceLocator::Get<IAdsManager>();
    if (!ads)
        return;
    if (ads->IsBannerShowed()) {
        _rememberedBanner = true;
        _rememberedBannerAdsPlace = ads->GetCurrentBannerAdsPlace();
        ads->HideBanners();
    }
    ads->ShowBanner(AdPlacementID);
}

void BannerAdPlacer::Hide()
{
    // Deactivation and destruction both end here; only the first call after an activation acts.
    if (std::exchange(_hided, true))
        return;
    IAdsManager* ads = ServiceLocator::Get<IAdsManager>();
    if (!ads)
        return;
    ads->HideBanners();
    // Clearing the memory keeps a later activation from restoring an outdated banner.
    if (std::exchange(_rememberedBanner, false))
        ads->ShowBanner(std::exchange(_rememberedBannerAdsPlace, {}));
}

} // namespace Tessaly::Ads
