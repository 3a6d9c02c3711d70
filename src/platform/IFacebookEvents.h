#pragma once

#include "platform/AnalyticsParameter.h"

#include <optional>

namespace Platform {

/// The social network's app events.
class IFacebookEvents
{
public:
    virtual ~IFacebookEvents() = default;

    /// Whether the service reports installs and activations by itself.
    virtual bool LogsAutomatically() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const QString& name, const AnalyticsParameters& parameters = {},
                             std::optional<double> valueToSum = {}) = 0;
};

} // namespace Platform
