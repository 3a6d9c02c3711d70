/*
 * Puts a mediation's interstitials, rewarded ads and banners behind the IAdsPlatform interface,
 * with the two app ids set from QML. Its state falls into three groups: the actions waiting to be
 * replayed, the course of a rewarded show, and the banner that is loaded or on view.
 */
#pragma once

#include "economy/ads/IAdsPlatform.h"
#include "platform/IAdMediation.h"

namespace Tessaly::Ads {

/// The adapter of the ad mediation. What its callbacks have to announce is gathered and replayed from the
/// frame loop a moment later.
class IronSourceAdsPlatform : public Tessaly::Ads::IAdsPlatform
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString appIDAndroid MEMBER AppIDAndroid FINAL)
    Q_PROPERTY(QString appIDIos MEMBER AppIDIos FINAL)

public:
    void Init(bool testing) override;
    /// Always false: nothing keeps Init from running again.
    bool IsInitialized() const { return false; }

    bool IsInterstitialReady() const override;
    void ShowInterstitial(const QString& place) override;
    void LoadInterstitial();

    bool IsRewardedReady() const override;
    void ShowRewarded(const QString& place) override;
    void ShowRewardedDelayed();

    // Says nothing about a loaded banner: the answer is true even while _bannerLoaded is still
    // NONE, so it can't be used to wait for a load.
    bool IsBannerReady() const override { return true; }
    void ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition, const QString& place) override;
    void DisplayBanner();
    void HideBanners() override;
    std::optional<BannerOffsets> GetBannerOffset() const override;

    QString AppIDAndroid;
    QString AppIDIos;

protected:
    void OnFrame() override;
    // Resets only the flag. The hook itself leaves _delayedAction alone, so it discards no action
    // gathered earlier.
    void OnDeactivated() override { _invokig = false; }
    void OnAppPaused(bool paused) override;

private:
    void Gather(std::function<void()> action);
    // The pointer type takes no arguments, so an event that carries data has to go through Gather
    // in a closure of its own.
    void GatherEvent(void (IAdsPlatform::*event)());
    Engine::Routine Replay();

    void InterstitialAdReadyEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdLoadFailedEvent(const QString& error);
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent();
    void GatherOutcome();
    void BannerAdLoadedEvent();

    // The list owns the closures but not what they point to: captured pointers and references must
    // stay valid until the action has run.
    std::vector<std::function<void()>> _delayedAction;
    bool _invokig = false;

    // From the request of a rewarded show until its outcome is announced.
    bool _rewardedUnderWay = false;
    int _rewardedShows = 0;
    bool _rewardWasGetted = false;
    bool _rewardedFailed = false;
    QString _delayedAdsPlaceName;

    BANNER_TYPE _bannerLoaded = BANNER_TYPE::NONE;
    bool _bannerShowed = false;
    BANNER_POS _bannerShowedPosition = BANNER_POS::NONE;
    BANNER_TYPE _bannerShowedType = BANNER_TYPE::NONE;
    Platform::IAdMediation::BannerSize _bannerShowedSize = Platform::IAdMediation::BannerSize::Standard;
    // Keeping the handle allows this one connection to be cut without touching others. A
    // default-made handle stands for no connection.
    QMetaObject::Connection _bannerLoading;
};

} // namespace Tessaly::Ads
