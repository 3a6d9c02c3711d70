/*
 * Shows in-house advertisements from two scene templates, one for full-screen ads and one for a
 * banner strip. Interstitials and rewarded videos both pass through OpenFullScreen and share the
 * _fullScreen reference, so neither is ready while the other is on the stage. The ad's closed
 * signal carries the outcome back, and it becomes the mediation's own signals. The banner runs
 * separately: it is loaded hidden, then displayed, then fitted to the screen again whenever the
 * stage reports a change.
 */
#include "platform/desktop/ads/HouseAds.h"

#include "engine/core/Console.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace Platform {
namespace {

using Engine::Stage;
using Engine::Template;

constexpr const char* kFullScreenTemplate = "HouseAdScreen";
constexpr const char* kBannerTemplate = "HouseBanner";
constexpr double kBaseDpi = 160;
// The narrowest screen that counts as a tablet's.
constexpr double kTabletDp = 600;

} // namespace

HouseAds::HouseAds()
{
    // The strip's size depends on density, width and canvas scale, so a screen change refits it.
    // FitBanner returns early when no banner is showing.
    connect(&Stage::Instance(), &Stage::screenChanged, this, &HouseAds::FitBanner);
}

void HouseAds::Init(const QString& /*appKey*/, Unit unit)
{
    // Only the rewarded unit has anything to start, so the other units return without a signal.
    if (unit != Unit::RewardedVideo)
        return;
    _videoStarted = true;
    emit rewardedVideoAvailabilityChanged(true);
}

void HouseAds::ValidateIntegration()
{
    for (const QString name : {kFullScreenTemplate, kBannerTemplate}) {
        if (!Template::Find(name))
            Engine::Console::Error("HouseAds: the template " + name + " is missing");
    }
}

void HouseAds::SetPaused(bool paused)
{
    if (_fullScreen)
        _fullScreen->SetPaused(paused);
}

void HouseAds::LoadInterstitial()
{
    _interstitialLoaded = true;
    emit interstitialReady();
}

void HouseAds::ShowInterstitial(const QString& /*placement*/)
{
    // The loaded flag is spent only when an ad really opens. If the template yields nothing, the
    // interstitial stays ready for another try.
    if (HouseAd* ad = IsInterstitialReady() ? OpenFullScreen(false) : nullptr) {
        _interstitialLoaded = false;
        connect(ad, &HouseAd::closed, this, &HouseAds::interstitialClosed);
    }
}

void HouseAds::ShowRewardedVideo(const QString& placement)
{
    HouseAd* ad = IsRewardedVideoAvailable() ? OpenFullScreen(true) : nullptr;
    if (!ad) {
        emit rewardedVideoShowFailed("No video is available");
        return;
    }
    // The placement is captured by value because the ad closes long after this call returns. The
    // reward goes out before the close, so a listener to the close already knows of it.
    connect(ad, &HouseAd::closed, this, [this, placement](bool watched) {
        if (watched)
            emit rewardedVideoRewarded(placement);
        emit rewardedVideoClosed();
    });
}

HouseAd* HouseAds::OpenFullScreen(bool rewarded)
{
    const Template screen = Template::Find(kFullScreenTemplate);
    // The counter is shared with banners and moves on with each attempt: a first interstitial gets
    // creative 0, a banner after it gets 1.
    _fullScreen = screen.With({{"creative", _nextCreative++}, {"rewarded", rewarded}})
                      .Instantiate<HouseAd>(Stage::Instance().SystemLayer());
    if (_fullScreen) {
        screen.Release(_fullScreen);
        // An interstitial also takes the only full-screen place, so videos become unavailable
        // whichever kind opened.
        emit rewardedVideoAvailabilityChanged(false);
        // This connection is made before the callers add theirs, so availability is announced
        // ahead of the closing signals. It reports false if rewarded video was never started.
        connect(_fullScreen, &HouseAd::closed, this,
                [this] { emit rewardedVideoAvailabilityChanged(_videoStarted); });
    }
    return _fullScreen;
}

void HouseAds::LoadBanner(BannerSize size, Qt::Edge edge, const QString& /*placement*/)
{
    // Removing the old strip first keeps a single banner on the stage and clears its margins.
    DestroyBanner();
    _bannerSize = size;
    _bannerEdge = edge;
    const Template banner = Template::Find(kBannerTemplate);
    _banner = banner.With({{"creative", _nextCreative++}, {"visible", false}})
                  .Instantiate(Stage::Instance().SystemLayer());
    if (_banner) {
        banner.Release(_banner);
        emit bannerLoaded();
    }
}

void HouseAds::DisplayBanner()
{
    if (!_banner)
        return;
    // Must come before FitBanner, which skips a hidden banner.
    _banner->setVisible(true);
    FitBanner();
}

void HouseAds::DestroyBanner()
{
    Engine::Destroy(_banner);
    Stage::Instance().SetSafeMargins({});
}

void HouseAds::FitBanner()
{
    if (!_banner || !_banner->isVisible())
        return;
    Stage& stage = Stage::Instance();
    // At 320 dpi a dp is 2 pixels, so a screen 1280 pixels wide measures 640 dp and counts as a
    // tablet's, while one of 1080 pixels measures 540 and does not.
    const double pixelsPerDp = stage.Dpi() / kBaseDpi;
    const bool tablet = stage.ScreenSize().width() / pixelsPerDp >= kTabletDp;
    const double pixels = std::floor(pixelsPerDp * StripDp(_bannerSize, tablet));
    const bool top = _bannerEdge == Qt::TopEdge;

    // The item is sized in canvas units but the margins take screen pixels: 100 pixels at a canvas
    // scale of 2 make an item 50 high. The size is set before the position because a bottom
    // banner's y uses the new height.
    _banner->setSize({stage.Canvas()->width(), pixels / stage.CanvasScale()});
    _banner->setY(top ? 0 : stage.Canvas()->height() - _banner->height());
    stage.SetSafeMargins({0, top ? pixels : 0, 0, top ? 0 : pixels});
}

} // namespace Platform
