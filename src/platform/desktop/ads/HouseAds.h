/*
 * Declares a mediation that answers readiness from its own flags, with one full-screen place for
 * interstitials and videos and a separate place for a banner.
 */
#pragma once

#include "engine/scene/Items.h"
#include "platform/IAdMediation.h"
#include "platform/desktop/ads/HouseAd.h"

namespace Platform {

/// The desktop's ad mediation: ads for the game itself, drawn on the stage's system layer.
class HouseAds : public IAdMediation
{
    Q_OBJECT

public:
    HouseAds();

    void Init(const QString& appKey, Unit unit) override;
    void ValidateIntegration() override;
    void SetPaused(bool paused) override;

    void LoadInterstitial() override;
    // Needs both a load and a free full-screen place; a loaded interstitial waits behind a running
    // video.
    bool IsInterstitialReady() const override { return _interstitialLoaded && !_fullScreen; }
    void ShowInterstitial(const QString& placement) override;

    bool IsRewardedVideoAvailable() const override { return _videoStarted && !_fullScreen; }
    void ShowRewardedVideo(const QString& placement) override;

    void LoadBanner(BannerSize size, Qt::Edge edge, const QString& placement) override;
    void DisplayBanner() override;
    void DestroyBanner() override;

private:
    HouseAd* OpenFullScreen(bool rewarded);
    void FitBanner();

    // Set once by Init and never cleared, since videos need no loading between showings.
    bool _videoStarted = false;
    bool _interstitialLoaded = false;
    int _nextCreative = 0;
    Engine::Ref<HouseAd> _fullScreen;

    Engine::Ref<QQuickItem> _banner;
    // Size and edge are kept from LoadBanner, because FitBanner needs them again at each screen
    // change.
    BannerSize _bannerSize = BannerSize::Standard;
    Qt::Edge _bannerEdge = Qt::BottomEdge;
};

} // namespace Platform
