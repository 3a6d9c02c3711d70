/*
 * Sets up Firebase analytics and passes events on to it. Both SendEvent overloads end at one check
 * of `inited`, a flag that `init` raises after the collection, user and session settings are made.
 */
#include "analytics/events/FirebaseAnalyticsExtension.h"

#include "backend/boot/GLOBAL.h"
#include "platform/IDevice.h"
#include "platform/IFirebaseAnalytics.h"
#include "platform/Services.h"

using namespace Platform;

namespace Assets::Scripts::Firebase::FirebaseAnalyticsExtension {
namespace {

constexpr std::chrono::minutes kSessionTimeout(30);

Engine::PerRun<bool> inited;

} // namespace

void init()
{
    auto& analytics = Get<IFirebaseAnalytics>();
    GLOBAL::Log("Enabling data collection.");
    analytics.SetCollectionEnabled(true);

    GLOBAL::Log("Set user properties.");
    analytics.SetUserProperty(StandardUserProperty::kSignUpMethod, "Google");
    analytics.SetUserId(Get<IDevice>().UniqueIdentifier());
    analytics.SetSessionTimeout(kSessionTimeout);

    // Must precede the login event, which SendEvent would otherwise drop.
    inited = true;
    SendEvent(StandardEvent::kLogin);
}

void SendEvent(const QString& name, const AnalyticsParameters& parameters)
{
    if (*inited)
        Get<IFirebaseAnalytics>().LogEvent(name, parameters);
}

void SendEvent(const QString& name, const QString& parameterName, const AnalyticsValue& value)
{
    // The braces form a list of one parameter, which selects the overload above.
    SendEvent(name, {{parameterName, value}});
}

} // namespace Assets::Scripts::Firebase::FirebaseAnalyticsExtension
