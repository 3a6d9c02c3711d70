#pragma once

#include "platform/AnalyticsParameter.h"

/// The game's way to Firebase analytics. Events that come before `init` are dropped, not queued.
namespace Assets::Scripts::Firebase::FirebaseAnalyticsExtension {

/// The Firebase start-up calls it once the services are available.
void init();

void SendEvent(const QString& name, const Platform::AnalyticsParameters& parameters = {});
/// With one parameter: an integer, a real number or a text.
void SendEvent(const QString& name, const QString& parameterName, const Platform::AnalyticsValue& value);

} // namespace Assets::Scripts::Firebase::FirebaseAnalyticsExtension
