/*
 * Declares the service behind IAdsManager: callers name an ad place, the settings' tables describe
 * it, and the adapters supply the ads. The object is at once a scene behaviour with creation,
 * first-frame and per-frame hooks and the interface that other code looks up. One rewarded request
 * and one banner are remembered in single members, so there is room for one of each at a time.
 */
#pragma once

#include "economy/ads/AdsSettings.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/IAdsPlatform.h"

#include <QQmlListProperty>

namespace Tessaly::Ads {

/// The ads service: it applies the rules of a place and hands the request to the first adapter that has an
/// ad.
class AdsManager : public Engine::Behaviour, public Tessaly::Ads::IAdsManager
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Interface", "Tessaly::Ads::IAdsManager")
    /// The items that carry the adapters, in the order in which they are asked.
    Q_PROPERTY(QQmlListProperty<QQuickItem> adsPlatformsObjects READ AdsPlatformsObjects FINAL)

public:
    QQmlListProperty<QQuickItem> AdsPlatformsObjects() { return {this, &_adsPlatformsObjects}; }

    // The pointer leads to a member, so it is valid only while the service lives.
    AdsEvents* Events() override { return &_events; }
    void DisableAd() override;

    std::optional<BannerOffsets> GetBannerOffsets() const override;
    bool IsBannerReady(const QString& place) const override;
    bool IsBannerShowed() const override { return _bannerShowed; }
    QString GetCurrentBannerAdsPlace() const override { return _currentBannerAdsPlace; }
    void ShowBanner(const QString& place) override;
    void HideBanners() override;

    bool IsAnyInterstitialReady(const QString& place, bool increaseCounter) override;
    void ShowInterstitial(const QString& place) override;

    bool IsAnyRewardedReady(const QString& place) const override;
    void ShowRewarded(const QString& place, const QString& customReward, std::function<void()> onSuccess,
                      std::function<void()> onFailure) override;
    std::chrono::seconds GetTimeForRewardedReady(const QString& place) const override;
    QString GetAdsPlaceRewardString(const QString& place) const override;
    int GetAdsPlaceRewardInt(const QString& place) const override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Subscribe(IAdsPlatform* platform);
    void OnAnyRewardReady();
    void OnAnyInterstitialReady();

    IAdsPlatform* FirstPlatform(bool (IAdsPlatform::*isReady)() const) const;
    bool RewardedPlaceAllows(const QString& place) const;
    // Not const, unlike the rewarded check, because asking about an interstitial place can move
    // its click counter.
    bool InterstitialPlaceAllows(const QString& place);
    int MinutesInterval(const QString& place) const;

    AdsEvents _events;
    AdsSettings _settings;
    QList<QQuickItem*> _adsPlatformsObjects;
    std::vector<IAdsPlatform*> _adsPlatforms;

    double _timerInterstitial = 0;
    // One for each entry of the interstitial table.
    std::vector<int> _interstitialClickCounters;

    // The adapters' reward signals carry no arguments while AdsEvents passes the place on, so the
    // request is remembered here.
    QString _currentAdsPlace;
    QString _currentCustomReward;
    // Either may be empty, and calling an empty std::function throws, so test before the call.
    std::function<void()> _currentOnSuccess;
    std::function<void()> _currentOnFailure;

    bool _bannerShowed = false;
    QString _currentBannerAdsPlace;
};

} // namespace Tessaly::Ads
