#pragma once

#include "economy/ads/IAdsPlatform.h"

namespace Tessaly::Ads {

/// The adapter of a network whose SDK is not part of the build. It grants every rewarded request without
/// an ad, so it must stay out of the shipped list.
class AdMobAdsPlatform : public Tessaly::Ads::IAdsPlatform
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(bool testing) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const QString& place) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(const QString& place) override;
    bool IsBannerReady() const override;
    void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, const QString& place) override;
    void HideBanners() override;
    std::optional<BannerOffsets> GetBannerOffset() const override;
};

} // namespace Tessaly::Ads
