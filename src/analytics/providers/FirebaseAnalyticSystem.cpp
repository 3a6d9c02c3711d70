/*
 * Turns the hub's typed calls into Firebase log calls. The event methods pack their arguments into
 * parameter lists, partly with the builders Level, Score and Content, and two functions send them:
 * LogCustom rewrites a hub key with PrepareEventName, while Log passes a name on as it is, which
 * suits Firebase's own constants. Both end in the IFirebaseAnalytics service, which is looked up
 * on each call, so the class holds no handle to it. TryToInit sets up the session and marks the
 * provider ready; until then OnAppPaused logs nothing.
 */
#include "analytics/providers/FirebaseAnalyticSystem.h"

#include "analytics/hub/AnalyticsNames.h"
#include "analytics/hub/IAnalyticsManager.h"
#include "backend/remotevalues/FirebaseDependencies.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/services/ServiceLocator.h"
#include "platform/IFirebaseAnalytics.h"
#include "platform/Services.h"

using namespace Platform::StandardEvent;
using namespace Platform::StandardParameter;
using Platform::AnalyticsParameters;

namespace Tessaly::Analytics {
namespace {

using enum AnalyticsProperties;

// ResourceAdd and ResourceRemove fill this by position in braces. The field order must match those
// lists, since two swapped strings would still compile.
struct Resource
{
    QString currency;
    int amount;
    QString itemID;
    QString itemType;
    QString placement;
};

Platform::IFirebaseAnalytics& Service()
{
    return Platform::Get<Platform::IFirebaseAnalytics>();
}

void Log(const QString& name, const AnalyticsParameters& parameters = {})
{
    Service().LogEvent(name, parameters);
}

void LogCustom(const QString& eventKey, const AnalyticsParameters& parameters = {})
{
    Log(FirebaseAnalyticSystem::PrepareEventName(eventKey), parameters);
}

// Sends two events with different parameter names. For 50 of the currency "gems", the first has
// "gems" under pr_currency and the second under kVirtualCurrencyName, while 50 goes under kValue
// in both. The placement is sent only with the first.
void LogResource(const QString& eventKey, const QString& standardEvent, const Resource& resource)
{
    LogCustom(eventKey, {{NameOf(pr_currency), resource.currency},
                         {kValue, resource.amount},
                         {NameOf(pr_content_id), resource.itemID},
                         {NameOf(pr_content_type), resource.itemType},
                         {NameOf(pr_placement), resource.placement}});
    Log(standardEvent, {{kVirtualCurrencyName, resource.currency},
                        {kValue, resource.amount},
                        {kItemId, resource.itemID},
                        {kItemCategory, resource.itemType}});
}

AnalyticsParameters Level(int level, const QString& levelType)
{
    return {{NameOf(pr_level), level}, {NameOf(pr_level_type), levelType}};
}

AnalyticsParameters Score(int level, const QString& levelType, int score)
{
    // Starting from Level keeps the level and its type under the same names in the events with a
    // score and in those without one.
    AnalyticsParameters parameters = Level(level, levelType);
    parameters.push_back({NameOf(pr_level_score), score});
    return parameters;
}

AnalyticsParameters Content(const QString& id, const QString& placement)
{
    return {{NameOf(pr_content_id), id}, {NameOf(pr_placement), placement}};
}

// Gives custom parameters their text form. Bool and float are spelled by Format, while the other
// types, double included, take QVariant's own conversion, which yields an empty string for a type
// that it cannot convert.
QString TextOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Engine::Format("{0}", value.toBool());
    case QMetaType::Float:
        return Engine::Format("{0}", value.toFloat());
    default:
        return value.toString();
    }
}

// Passes the line to the hub, or drops it when no hub is registered.
void LogDebug(const QString& line)
{
    if (const auto* hub = ServiceLocator::Get<IAnalyticsManager>())
        hub->LogDebug(line);
}

} // namespace

QString FirebaseAnalyticSystem::PrepareEventName(QString eventName)
{
    // The argument is a copy, so the replacements leave the caller's key alone. "shop:open item.1"
    // becomes "shop_open_item_1", and keys that differ only in these characters end up as one
    // name: "a.b" and "a:b" both give "a_b".
    return eventName.replace(':', '_').replace(' ', '_').replace('.', '_');
}

void FirebaseAnalyticSystem::TryToInit()
{
    // Leaving without a signal means not yet rather than failed: the next periodic call tries
    // again.
    if (!FirebaseSDK::FirebaseDependencies::AreAvailable())
        return;
    LogDebug("FirebaseAnalyticSystem init");
    try {
        // The timeout is set before the first event is logged. If one of the steps ahead of
        // InitComplete throws, IsInited stays false and the next attempt starts again from here.
        Service().SetSessionTimeout(std::chrono::milliseconds(_sessionTimeoutDurationMS));
        Log(kAppOpen);
        Log(kLogin);
        LogDebug("FirebaseAnalyticSystem InitComplete");
        InitComplete();
    } catch (const std::exception& error) {
        // The exception stops here and goes on as a signal, so the caller of TryToInit sees no
        // throw for errors derived from std::exception.
        emit InitErrorEvent(this, error.what());
    }
}

void FirebaseAnalyticSystem::TutorialCompleted(const QString& eventKey)
{
    LogCustom(eventKey);
    Log(kTutorialComplete);
}

void FirebaseAnalyticSystem::TutorialStarted(const QString& eventKey)
{
    LogCustom(eventKey);
    Log(kTutorialBegin);
}

void FirebaseAnalyticSystem::UserLevelAchieved(const QString& eventKey, int level)
{
    LogCustom(eventKey, {{kValue, level}});
    Log(kLevelUp, {{kLevel, level}});
}

void FirebaseAnalyticSystem::LevelOpened(const QString& eventKey, int level, const QString& levelType)
{
    LogCustom(eventKey, Level(level, levelType));
}

void FirebaseAnalyticSystem::LevelStarted(const QString& eventKey, int level, const QString& levelType)
{
    LogCustom(eventKey, Level(level, levelType));
    // The level's number goes under kLevelName, as it does in the kLevelEnd events, so a start and
    // its end carry the same value.
    Log(kLevelStart, {{kLevelName, level}});
}

void FirebaseAnalyticSystem::LevelFailed(const QString& eventKey, int level, const QString& levelType,
                                         int score)
{
    LogCustom(eventKey, Score(level, levelType, score));
    // A lost and a won level share kLevelEnd and differ only in kSuccess, which is a text and not
    // a bool: losing level 7 sends 7 and "false".
    Log(kLevelEnd, {{kLevelName, level}, {kSuccess, "false"}});
}

void FirebaseAnalyticSystem::LevelCompleted(const QString& eventKey, int level, const QString& levelType,
                                            int score)
{
    LogCustom(eventKey, Score(level, levelType, score));
    Log(kLevelEnd, {{kLevelName, level}, {kSuccess, "true"}});
}

void FirebaseAnalyticSystem::NewScore(const QString& eventKey, int level, const QString& levelType, int score)
{
    LogCustom(eventKey, Score(level, levelType, score));
    Log(kPostScore, Score(level, levelType, score));
}

void FirebaseAnalyticSystem::AchievementUnlocked(const QString& eventKey, const QString& achievementID)
{
    LogCustom(eventKey, {{NameOf(pr_content_id), achievementID}});
    Log(kUnlockAchievement, {{kAchievementId, achievementID}});
}

void FirebaseAnalyticSystem::ResourceAdd(const QString& eventKey, const QString& currency, int amount,
                                         const QString& itemID, const QString& itemType,
                                         const QString& placement)
{
    LogResource(eventKey, kEarnVirtualCurrency, {currency, amount, itemID, itemType, placement});
}

void FirebaseAnalyticSystem::ResourceRemove(const QString& eventKey, const QString& currency, int amount,
                                            const QString& itemID, const QString& itemType,
                                            const QString& placement)
{
    LogResource(eventKey, kSpendVirtualCurrency, {currency, amount, itemID, itemType, placement});
}

void FirebaseAnalyticSystem::RequestSuccess(const QString& eventKey, const QString& type,
                                            const QString& placement)
{
    LogCustom(eventKey, Content(type, placement));
}

void FirebaseAnalyticSystem::RequestCheckout(const QString& eventKey, const QString& type,
                                             const QString& placement)
{
    LogCustom(eventKey, Content(type, placement));
}

void FirebaseAnalyticSystem::ShareSuccess(const QString& eventKey, const QString& id,
                                          const QString& placement)
{
    LogCustom(eventKey, Content(id, placement));
    Log(kShare, {{kContentType, placement}, {kItemId, id}});
}

void FirebaseAnalyticSystem::ShareCheckout(const QString& eventKey, const QString& id,
                                           const QString& placement)
{
    LogCustom(eventKey, Content(id, placement));
}

void FirebaseAnalyticSystem::SocialSignUp(const QString& eventKey)
{
    LogCustom(eventKey);
    Log(kSignUp);
}

void FirebaseAnalyticSystem::CustomEvent(const QString& eventKey, float value,
                                         const EventParameters& parameters)
{
    EventParameters withValue = parameters;
    // The number joins a copy of the caller's parameters, so it passes through TextOf as well,
    // where it takes the Float case.
    withValue.Set(kValue, value);
    AnalyticsParameters texts;
    // All entries become text here, whereas the typed events hand over their ints unconverted.
    for (const auto& [name, entry] : withValue)
        texts.push_back({name, TextOf(entry)});

    try {
        LogCustom(eventKey, texts);
    } catch (const std::exception& error) {
        Engine::Console::Info("FirebaseAnalyticSystem Exception");
        Engine::Console::Info(error.what());
        // Rethrown after the two console lines, so the caller still learns of the failure.
        throw;
    }
}

void FirebaseAnalyticSystem::SetUserIntProperty(const QString& id, int value)
{
    // Properties are sent as text, so 12 goes out as "12".
    SetUserStringProperty(id, QString::number(value));
}

void FirebaseAnalyticSystem::SetUserStringProperty(const QString& id, const QString& value)
{
    // The id is not passed through PrepareEventName, so it reaches the service exactly as the
    // caller wrote it.
    Service().SetUserProperty(id, value);
}

void FirebaseAnalyticSystem::OnAppPaused(bool paused)
{
    // Logs an opening on the return from a pause. The IsInited test keeps a return during start-up
    // from logging one ahead of TryToInit, which logs its own.
    if (!paused && IsInited)
        Log(kAppOpen);
}

} // namespace Tessaly::Analytics
