/*
 * Turns each analytics call into one JSON object and appends it to the service's file. Events of
 * all three services share the shape that EventEntry builds, while the Firebase settings write
 * small objects of their own. Firebase entries pass through Collect, which may drop them; the
 * other two services append directly.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/core/Console.h"

using Engine::Json;
using Engine::Console::Masked;

namespace Platform {
namespace {

// An event "win" with the text "3" under "level" becomes {"event": "win", "parameters": {"level":
// "3"}}. Without parameters, the inner object is still there, but empty.
Json EventEntry(const QString& name, const AnalyticsParameters& parameters)
{
    Json values = Json::Object();
    for (const AnalyticsParameter& parameter : parameters)
        values.Set(parameter.name,
                   std::visit([](const auto& value) { return Json(value); }, parameter.value));
    return Json::Object({{"event", name}, {"parameters", values}});
}

} // namespace

void DesktopFirebaseAnalytics::SetUserId(const QString& id)
{
    Collect(Json::Object({{"userId", Masked(id)}}));
}

void DesktopFirebaseAnalytics::SetUserProperty(const QString& name, const QString& value)
{
    Collect(Json::Object({{"userProperty", name}, {"value", value}}));
}

void DesktopFirebaseAnalytics::SetSessionTimeout(std::chrono::milliseconds timeout)
{
    Collect(Json::Object({{"sessionTimeoutMs", qint64{timeout.count()}}}));
}

void DesktopFirebaseAnalytics::LogEvent(const QString& name, const AnalyticsParameters& parameters)
{
    Collect(EventEntry(name, parameters));
}

void DesktopFirebaseAnalytics::Collect(Json entry)
{
    // While collection is off, settings are dropped as well as events, and none are kept for
    // later.
    if (_collecting)
        _file.Append(std::move(entry));
}

void DesktopFacebookEvents::LogAppEvent(const QString& name, const AnalyticsParameters& parameters,
                                        std::optional<double> valueToSum)
{
    Json entry = EventEntry(name, parameters);
    // Without a value the key is left out, which keeps that case apart from a sum of 0.
    if (valueToSum)
        entry.Set("valueToSum", *valueToSum);
    _file.Append(std::move(entry));
}

void DesktopAppsFlyer::Start(const Setup& setup)
{
    _file.Append(Json::Object({{"appId", setup.appId},
                               {"devKey", Masked(setup.devKey)},
                               {"customerUserId", Masked(setup.customerUserId)},
                               {"callbackReceiver", setup.callbackReceiver}}));
}

void DesktopAppsFlyer::TrackRichEvent(const QString& name, const Values& values)
{
    AnalyticsParameters parameters;
    for (const auto& [key, text] : values)
        parameters.push_back({key, text});
    _file.Append(EventEntry(name, parameters));
}

} // namespace Platform
