#pragma once

#include <QString>

namespace Platform {

/// The device's own settings.
class ISystemSettings
{
public:
    virtual ~ISystemSettings() = default;

    /// Empty for a setting that the device does not have.
    virtual QString GetString(const QString& name) const = 0;
    /// Opens the settings page of this app; false when that is not possible.
    [[nodiscard]] virtual bool OpenAppDetails() = 0;
};

} // namespace Platform
