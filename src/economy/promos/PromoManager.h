#pragma once

#include "economy/ads/AdsManagerStich.h"
#include "economy/promos/PromoCounters.h"
#include "economy/promos/PromoData.h"
#include "economy/reminders/Reminders.h"
#include "engine/core/PerRun.h"
#include "framework/services/Module.h"

/// Turns each named moment of the game into a banner, an interstitial and a promotion's window. It also
/// rewards links, claims the daily bonus, and keeps the reminders in step with the app's pauses.
/// The static operations do nothing while there is no manager.
class PromoManager : public Module
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GamePromos)
    /// The parent of the reward panel.
    Q_PROPERTY(QQuickItem* parrentForExtraWindows MEMBER parrentForExtraWindows FINAL)

public:
    /// Once it is set, the notification-permission window is never queued again.
    static constexpr const char* kPermissionAskedKey = "NotificationPermission";
    /// Coming back after a longer pause is the placement GamePause.
    static constexpr int ExpandMinutesLimit = 3;

    inline static Engine::Ref<PromoManager> instance;
    /// How often the get-more window has offered each item without its being taken.
    inline static Engine::PerRun<int> CoinsCounter;
    inline static Engine::PerRun<int> ShieldsCounter;
    inline static Engine::PerRun<int> CleanerCounter;
    inline static Engine::PerRun<int> BombsCounter;

    void Init() override;
    QString UpdateData() override;

    // Placements and promotions (PromoManager.cpp)

    /// Announces a moment. The first "Lobby" of a run only arms the placements; those before it are ignored.
    static void CheckPlacement(const QString& place);
    static void CheckPlacement(AdsLocations place) { CheckPlacement(AdsManagerStich::NameOf(place)); }
    const QString& LastPlacement() const { return _lastPlacement; }

    /// The place's promotions that are available, however recently they were shown.
    static std::vector<PromoData> GetPromosForPlace(const QString& place);
    static std::optional<PromoData> GetPromoByType(PromoTypes type);
    /// Null for a promotion whose availability was never asked in this run.
    static const PromoMeta* GetPromoMeta(const PromoData& promo);

    /// Queues the promotion's window, with the promotion as the request's data.
    static void ShowWindow(const PromoData& promo, const QString& adsPlace);
    static void PromoShown(const PromoData& promo);
    static void PromoUsed(const PromoData& promo);

    // Daily claim, links and rating (PromoManagerServices.cpp)

    /// A request that fails runs `unanswered` in place of the callback.
    static void UseDaily(bool doubleReward, std::function<void(bool)> callback,
                         std::function<void()> unanswered = {});
    /// Opens the reward panel, whose claim runs `giveReward`. False when the panel is off, busy or missing,
    /// and then the action never runs.
    static bool ShowRewardWindow(const std::vector<Rewardpair>& rewards, std::function<void()> giveReward);
    /// The player's own link, which is made once.
    static void CreateLink(const QString& type, const QString& promoId,
                           std::function<void(const QString&)> success);
    void GetFirstLink();
    static void CheckLink(const QString& link);
    static void RateUs(const QString& place);
    static void RateUsPromo() { RateUs("promo"); }

    QQuickItem* parrentForExtraWindows = nullptr;

protected:
    void OnAppPaused(bool paused) override;

private:
    static bool IsRated();
    static bool PassesTypeRule(PromoTypes type);
    bool CheckAvailability(const PromoData& promo, bool ignoreTime);
    std::vector<PromoData> Available(const QString& place, bool ignoreTime);
    void SetPromos(PromoList promos);

    PromoList _promoList;
    PromoCounters _counters;
    QString _lastPlacement;
    Reminders _reminders;
    QDateTime _timeOut;
};
