#include "platform/desktop/DesktopDevice.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <QLocale>
#include <QSysInfo>
#include <QUuid>

namespace Platform {
namespace {

// A file of its own rather than a preference: clearing the preferences must not lose the account.
QString LoadIdentifier()
{
    const QString path = Engine::App::DataFolder() + "/device-id";
    const std::optional<QByteArray> stored = Engine::Files::Read(path);
    QUuid identifier = QUuid::fromString(QLatin1String(stored.value_or(QByteArray())));
    if (identifier.isNull()) {
        if (stored)
            Engine::Console::Warning("The device id cannot be read; making a new one");
        identifier = QUuid::createUuid();
        if (!Engine::Files::Write(path, identifier.toByteArray(QUuid::WithoutBraces)))
            Engine::Console::Warning("The next launch will not find this player again");
    }
    return identifier.toString(QUuid::WithoutBraces);
}

} // namespace

DesktopDevice::DesktopDevice(QString platformName)
    : _platformName(std::move(platformName)), _identifier(LoadIdentifier())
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
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

} // namespace Platform
