/*
 * Starts the attribution service and reports the platform and the rewarded ads. LogEvent reaches
 * the attribution service behind the SendLog gate, while Send passes an event to Facebook and then
 * Firebase without asking. A watched ad is reported first and then raises two stored counters,
 * which trigger LevelAchived and AdPurchase from their thresholds on. The counters and the
 * developer mark are kept in Preferences, so they carry over from one run to the next.
 */
#include "analytics/events/AnalyticsManager.h"

#include "analytics/events/AnalyticsConfig.h"
#include "analytics/events/FirebaseAnalyticsExtension.h"
#include "analytics/events/GameFacts.h"
#include "engine/core/App.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "platform/IDevice.h"
#include "platform/IFacebookEvents.h"
#include "platform/Services.h"

using namespace Engine;
using namespace Platform;

namespace {

// The presence of the key is the mark; its value is not read.
constexpr auto kDeveloperKey = "developer";
constexpr auto kLevelAchivedCountKey = "AchivedShowCount";
constexpr auto kAdPurchaseCountKey = "AdPurchaseShowCount";

QString OrNo(const QString& text)
{
    return text.isEmpty() ? "no" : text;
}

// The amount covers all ads counted so far: at 0.5 an ad, the fourth ad reports 2 and the fifth
// 2.5.
QString Revenue(float perAd, int ads)
{
    return Format("{0}", perAd * static_cast<float>(ads));
}

// The new count is stored before it is returned, because LevelAchived and AdPurchase read it again
// from Preferences.
int CountUp(const char* key)
{
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    return count;
}

} // namespace

void AnalyticsManager::Init()
{
    Instance = this;
    // LogApplicationFullReady measures the launch time from here.
    StartTime = Time::LocalNow();
    Get<IAppsFlyer>().Start({.devKey = Analytics::Instance().Value().AppsFlyerDevKey,
                             .customerUserId = Get<IDevice>().UniqueIdentifier(),
                             .appId = App::Identifier(),
                             .callbackReceiver = "AppsFlyerTrackerCallbacks"});
    Module::Init();
    // Comes after Start, as this event already goes through the attribution service.
    TrackPlatform();
}

bool AnalyticsManager::SendLog()
{
    // On a preview build this returns before the account is looked at, so no developer mark is
    // stored there.
    if (Preferences::Has(kDeveloperKey) || GameFacts::IsPreviewBuild())
        return false;
    if (!GameFacts::IsDeveloperAccount())
        return true;
    // One sign-in of a developer silences the device for good, also before the next sign-in.
    Preferences::SetInt(kDeveloperKey, 1);
    return false;
}

void AnalyticsManager::LogEvent(const QString& eventKey, const IAppsFlyer::Values& parameters)
{
    if (SendLog())
        Get<IAppsFlyer>().TrackRichEvent(eventKey, parameters);
}

void AnalyticsManager::TrackPlatform()
{
    const IDevice& device = Get<IDevice>();
    LogEvent(QString("pl_platform_") + (device.IsIos()       ? "ios"
                                        : device.IsAndroid() ? "android"
                                        : device.IsWeb()     ? "fb"
                                                             : "unknown"));
}

void AnalyticsManager::LogNotificationOpen()
{
    SendLog();
}

void AnalyticsManager::RewardedWatched(const QString& adPlacement, const QString& /*rewardType*/,
                                       bool doubleBooster)
{
    // Send has no gate of its own, and returning here also keeps the ad counters still on a
    // silenced device.
    if (!SendLog())
        return;
    const Wallet wallet = GameFacts::Balances();
    Send("ad_watched", {{"count", "1"},
                        {"balance_coins", wallet.Coins},
                        {"balance_shields", wallet.Shields},
                        {"balance_unstitch", wallet.Cleaners},
                        {"balance_bombs", wallet.Bombs},
                        {"place_to_watch", OrNo(GameFacts::LastPlacement())},
                        {"type", OrNo(adPlacement)},
                        {"double_booster", Format("{0}", doubleBooster)}});
    LogEvent("ad_watched", {{"count", "1"}});
    CountRewardedAd();
}

void AnalyticsManager::LevelAchived()
{
    const int ads = Preferences::GetInt(kLevelAchivedCountKey);
    LogEvent("level_achived",
             {{"af_level_achieved", QString::number(ads)},
              {"count", "1"},
              {"af_revenue", Revenue(Analytics::Instance().Value().RevenueLevelAchived, ads)}});
}

void AnalyticsManager::AdPurchase()
{
    const int ads = Preferences::GetInt(kAdPurchaseCountKey);
    LogEvent("ad_purchase", {{"af_content_id", "com.tessaly.qwil_special_offer_a"},
                             {"af_revenue", Revenue(Analytics::Instance().Value().RevenuePurchase, ads)},
                             {"af_currency", "USD"}});
}

void AnalyticsManager::Report(const QString& name, const AnalyticsParameters& parameters)
{
    if (SendLog())
        Send(name, parameters);
}

// Callers ask SendLog themselves, which lets OnPatternUnlocked send regardless of it.
void AnalyticsManager::Send(const QString& name, const AnalyticsParameters& parameters)
{
    Get<IFacebookEvents>().LogAppEvent(name, parameters);
    Assets::Scripts::Firebase::FirebaseAnalyticsExtension::SendEvent(name, parameters);
}

void AnalyticsManager::CountRewardedAd()
{
    // The counters are never reset: from its threshold on, every ad sends the revenue event again.
    const AnalyticsConfig& config = Analytics::Instance().Value();
    // The count rises even while it is below the threshold. With a threshold of 3 and 0.5 an ad,
    // two ads pass silently, the third sends 1.5 and the fourth 2. A threshold of 0 or 1 sends
    // from the first counted ad.
    if (CountUp(kLevelAchivedCountKey) >= config.LevelAchivedShowCount)
        LevelAchived();
    if (CountUp(kAdPurchaseCountKey) >= config.AdPurchaseShowCount)
        AdPurchase();
}
