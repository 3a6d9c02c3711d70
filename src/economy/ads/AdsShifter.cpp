/*
 * Computes where a panel may stand and applies it. Activation subscribes to the ads service,
 * retrying each second until it exists; from then on each RectChanged runs UpdateRect, which feeds
 * stage sizes and banner offsets to Fit.
 */
#include "economy/ads/AdsShifter.h"

#include "economy/ads/IAdsManager.h"
#include "engine/scene/Stage.h"
#include "framework/services/ServiceLocator.h"

#include <algorithm>

namespace Tessaly::Ads {
namespace {

constexpr double kTallScreen = 1.8;
constexpr double kServiceRetrySeconds = 1;

} // namespace

AdsShifter::Anchors AdsShifter::Fit(QSizeF screen, QRectF safeArea,
                                    const std::optional<BannerOffsets>& banner)
{
    if (screen.isEmpty())
        return {};
    // A 1000x2000 screen with a 1000x1800 safe area gives height 1800 / (2 * 1000) = 0.9, so the
    // anchors are 0.05 and 0.95; a bottom banner of 100 pixels raises the lower one to 0.1.
    const double aspect = screen.height() / screen.width();
    double height = 1;
    if (aspect >= kTallScreen && !safeArea.isEmpty())
        height = safeArea.height() / (aspect * safeArea.width());
    Anchors anchors{.bottom = (1 - height) * 0.5, .top = (1 + height) * 0.5};
    if (banner) {
        const auto offset = [&](BANNER_POS edge) {
            const auto found = banner->find(edge);
            return found == banner->end() ? 0 : found->second / screen.height();
        };
        anchors.top -= offset(BANNER_POS::TOP);
        anchors.bottom += offset(BANNER_POS::BOTTOM);
    }
    // A safe area narrower than the screen can push height above 1, so the edges are cut back to
    // the screen.
    anchors.top = std::clamp(anchors.top, 0.0, 1.0);
    anchors.bottom = std::clamp(anchors.bottom, 0.0, 1.0);
    return anchors;
}

void AdsShifter::OnActivated()
{
    Subscribe();
}

void AdsShifter::Subscribe()
{
    auto* ads = ServiceLocator::Get<IAdsManager>();
    if (!ads) {
        // The handle is kept so that deactivation can stop the wait.
        _retry = CallLater(kServiceRetrySeconds, [this] {
            if (IsActive())
                Subscribe();
        });
        return;
    }
    ConnectWhileActive(ads->Events(), &AdsEvents::RectChanged, &AdsShifter::UpdateRect);
    // The banner may have moved before the connection existed, so fit once now.
    UpdateRect();
}

void AdsShifter::UpdateRect()
{
    QQuickItem* screen = _globalRect ? _globalRect->parentItem() : nullptr;
    auto* ads = ServiceLocator::Get<IAdsManager>();
    if (!screen || !ads)
        return;
    const Engine::Stage& stage = Engine::Stage::Instance();
    const Anchors anchors = Fit(stage.ScreenSize(), stage.SafeArea(), ads->GetBannerOffsets());
    // The anchors count upward; the panel's parent counts downward.
    _globalRect->setPosition({0, (1 - anchors.top) * screen->height()});
    _globalRect->setSize({screen->width(), (anchors.top - anchors.bottom) * screen->height()});
}

} // namespace Tessaly::Ads
