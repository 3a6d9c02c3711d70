/*
 * Describes this computer through Qt's system queries, with an identifier that is fetched once, on
 * construction.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/DeviceSecret.h"

#include <QLocale>
#include <QSysInfo>

namespace Platform {

DesktopDevice::DesktopDevice(QString platformName)
    : _platformName(std::move(platformName)), _identifier(DeviceSecret("device-id"))
{
}

QString DesktopDevice::Model() const
{
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

QString DesktopDevice::SystemLanguage() const
{
    const QLocale::Language language = QLocale::system().language();
    // The C locale stands for no spoken language, so a system that reports it counts as English.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

} // namespace Platform
