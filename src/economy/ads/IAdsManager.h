#pragma once

#include "economy/ads/AdsPlaces.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace Tessaly::Ads {

/// What the ads service announces. The texts are those of the current rewarded request.
class AdsEvents : public QObject
{
    Q_OBJECT

signals:
    void RectChanged();
    void RewardReady();
    void RewardStarted(const QString& place);
    void RewardCompleted(const QString& place, const QString& customReward);
    void RewardErrorShowed(const QString& place);
    void RewardCanceled(const QString& place);
    void BannerShowed();
    void InterstitialReady();
    void InterstitialShowed();
};

/// The advertising service, addressed by ad-place name and found through the ServiceLocator.
class IAdsManager
{
public:
    virtual ~IAdsManager() = default;

    virtual AdsEvents* Events() = 0;

    /// Turns interstitials and banners off for the rest of the run; rewarded ads stay on.
    virtual void DisableAd() = 0;

    virtual std::optional<BannerOffsets> GetBannerOffsets() const = 0;
    virtual bool IsBannerReady(const QString& place) const = 0;
    virtual bool IsBannerShowed() const = 0;
    /// The place of the last banner, also after it was hidden.
    virtual QString GetCurrentBannerAdsPlace() const = 0;
    virtual void ShowBanner(const QString& place) = 0;
    virtual void HideBanners() = 0;

    /// Every check of a named place counts as one of its clicks, whatever `increaseCounter` says.
    virtual bool IsAnyInterstitialReady(const QString& place, bool increaseCounter) = 0;
    virtual void ShowInterstitial(const QString& place) = 0;

    virtual bool IsAnyRewardedReady(const QString& place) const = 0;
    /// Either action may be empty. Neither runs when the place is off or no ad is ready, so do not wait
    /// for an answer.
    virtual void ShowRewarded(const QString& place, const QString& customReward,
                              std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
    /// Above zero while the place must still wait, below zero once it need not.
    virtual std::chrono::seconds GetTimeForRewardedReady(const QString& place) const = 0;
    virtual QString GetAdsPlaceRewardString(const QString& place) const = 0;
    /// 0 for a reward that is not a number.
    virtual int GetAdsPlaceRewardInt(const QString& place) const = 0;
};

} // namespace Tessaly::Ads
