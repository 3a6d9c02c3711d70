#pragma once

#include "framework/services/Module.h"
#include "platform/AnalyticsParameter.h"
#include "platform/IAppsFlyer.h"

#include <QDateTime>

struct PatternMeta;

/// The game's analytics: the boot module that starts the services, and the catalogue of everything that
/// the game reports. Events are sent at once and, unless stated, only while SendLog is true.
class AnalyticsManager : public Module
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameAnalytics)

public:
    inline static Engine::Ref<AnalyticsManager> Instance;

    void Init() override;

    /// False on a developer's device and against the backend's preview stage.
    static bool SendLog();
    /// An event for the attribution service alone.
    static void LogEvent(const QString& eventKey, const Platform::IAppsFlyer::Values& parameters = {});
    static void TrackPlatform();
    /// Sends nothing: it only lets the gate notice a developer's account.
    static void LogNotificationOpen();

    // The session

    static void LogApplicationFullReady();
    /// `meta` is the open pattern, or null.
    static void FirstSessionEnd(const PatternMeta* meta);

    // Patterns and albums

    static void OnAlbumClicked(const QString& albumName);
    static void OnPatternClicked(int patternId, const QString& albumName);
    static void GameFieldOpen(const QString& albumName, int patternId);
    /// `progress` is in percent.
    static void LogPatternLeft(const QString& albumName, const PatternMeta& meta, float progress);
    static void LogPatternCompleted(const QString& albumName, const PatternMeta& meta);
    static void LogAlbumProgress(const QString& albumName, int amount, int patternsInAlbum);
    /// `timeSpend` is in seconds.
    static void LogAlbumComplete(const QString& albumName, float timeSpend);

    // Spending

    static void OnOpenShop();
    static void OnAlbumBuy(const QString& albumName, int price);
    static void CoinEarnedOrSpendEvent(const QString& eventKey, int coins);

    // Rewarded ads

    static void RewardedWatched(const QString& adPlacement, const QString& rewardType, bool doubleBooster);
    static void LevelAchived();
    static void AdPurchase();
    /// Sent whatever SendLog says.
    static void OnPatternUnlocked(int patternId, const QString& albumName);
    static void AlbumAdWatched(const QString& albumName);
    static void AlbumBoughtByAd(const QString& albumName);

    // Promotions and sharing

    static void LogPromoShowing(const QString& promoType, const QString& promoId);
    static void LogPromoUsed(const QString& promoType, const QString& promoId);
    static void OnRate(const QString& place);
    static void OnShare(const QString& shareType);
    static void SendInvite();
    static void InviteUsed();

private:
    /// To the social network and then to Firebase, while SendLog is true.
    static void Report(const QString& name, const Platform::AnalyticsParameters& parameters = {});
    static void Send(const QString& name, const Platform::AnalyticsParameters& parameters);
    static void CountRewardedAd();

    QDateTime StartTime;
};
