#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<qint64, double, QString>;

/// A named integer, real number or text that goes with an analytics event.
struct AnalyticsParameter
{
    QString name;
    AnalyticsValue value;
};

/// In sending order.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace Platform
