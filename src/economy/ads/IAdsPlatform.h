#pragma once

#include "economy/ads/AdsPlaces.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Tessaly::Ads {

/// The adapter of one ad network. It raises its events on the main thread, and one outcome for each
/// rewarded show.
class IAdsPlatform : public Engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Init(bool testing) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const QString& place) = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const QString& place) = 0;

    virtual bool IsBannerReady() const = 0;
    virtual void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, const QString& place) = 0;
    virtual void HideBanners() = 0;
    virtual std::optional<BannerOffsets> GetBannerOffset() const = 0;

signals:
    void RectChanged();
    void RewardReady();
    void RewardStarted();
    void RewardCompleted();
    void RewardErrorShowed();
    void RewardCanceled();
    void InterstitialReady();
};

} // namespace Tessaly::Ads
