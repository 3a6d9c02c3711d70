#pragma once

#include "economy/ads/AdsPlaces.h"
#include "framework/config/ScriptableDI.h"

namespace Tessaly::Ads {

/// The switches and place tables of the ads service.
struct AdsSettings
{
    bool rewardedEnabled = true;
    bool interstitialEnabled = true;
    /// The pause between two interstitials, in seconds.
    int interstitialInterval = 300;
    bool bannerEnabled = true;
    std::vector<AdsPlaceRewarded> adsPlacesRewarded;
    std::vector<AdsPlaceInterstitial> adsPlacesInterstitial;
    std::vector<AdsPlaceBanner> adsPlacesBanner;

    static void Fields(auto& self, auto&& field)
    {
        field("rewardedEnabled", self.rewardedEnabled);
        field("interstitialEnabled", self.interstitialEnabled);
        field("interstitialInterval", self.interstitialInterval);
        field("bannerEnabled", self.bannerEnabled);
        field("adsPlacesRewarded", self.adsPlacesRewarded);
        field("adsPlacesInterstitial", self.adsPlacesInterstitial);
        field("adsPlacesBanner", self.adsPlacesBanner);
    }
};

/// The settings that the service starts with.
class AdsManagerConfig : public ScriptableDI<AdsSettings>
{
public:
    AdsManagerConfig() : ScriptableDI("AdsManagerConfig", ScriptableSaveOption::None) { SaveAndLoad = false; }
    static AdsManagerConfig& Instance() { return PerRunInstance<AdsManagerConfig>(); }
};

} // namespace Tessaly::Ads
