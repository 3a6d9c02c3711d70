#pragma once

#include "platform/AnalyticsParameter.h"

#include <optional>

namespace Platform {

/// The social network's app events.
class IFacebookEvents
{
public:
    virtual ~IFacebookEvents() = default;

    virtual void LogAppEvent(const QString& name, const AnalyticsParameters& parameters = {},
                             std::optional<double> valueToSum = {}) = 0;
};

} // namespace Platform
