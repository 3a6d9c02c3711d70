#pragma once

#include <QObject>

namespace Platform {

/// The ad mediation: rewarded videos, interstitials and one banner, each asked for by placement name.
class IAdMediation : public QObject
{
    Q_OBJECT

public:
    enum class Unit { Interstitial, Banner, RewardedVideo, Offerwall };
    enum class BannerSize { Standard, Large, Rectangle, Smart };

    /// The height of a banner's strip, with the gap that keeps controls away from it.
    static int StripDp(BannerSize size, bool tablet)
    {
        constexpr int kGap = 5;
        switch (size) {
        case BannerSize::Large:
            return 90 + kGap;
        case BannerSize::Rectangle:
            return 250 + kGap;
        case BannerSize::Smart:
            return (tablet ? 115 : 50) + kGap;
        case BannerSize::Standard:
            break;
        }
        return 50 + kGap;
    }

    virtual void Init(const QString& appKey, Unit unit) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const QString& placement) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const QString& placement) = 0;

    virtual void LoadBanner(BannerSize size, Qt::Edge edge, const QString& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void DestroyBanner() = 0;

signals:
    void interstitialReady();
    void interstitialClosed();
    void interstitialLoadFailed(const QString& error);
    void rewardedVideoAvailabilityChanged(bool available);
    /// It may come before or after rewardedVideoClosed.
    void rewardedVideoRewarded(const QString& placement);
    void rewardedVideoClosed();
    void rewardedVideoShowFailed(const QString& error);
    void bannerLoaded();
};

} // namespace Platform
