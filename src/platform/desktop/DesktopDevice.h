#pragma once

#include "platform/IDevice.h"

namespace Platform {

/// This computer, with a random identifier that is made once and kept in the data folder.
class DesktopDevice : public IDevice
{
public:
    explicit DesktopDevice(QString platformName);

    QString UniqueIdentifier() const override { return _identifier; }
    QString Model() const override;
    QString OperatingSystem() const override;
    QString PlatformName() const override { return _platformName; }
    QString SystemLanguage() const override;

private:
    QString _platformName;
    QString _identifier;
};

} // namespace Platform
