#include "platform/desktop/DeviceSecret.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <QUuid>

namespace Platform {

QString DeviceSecret(const QString& fileName)
{
    const QString path = Engine::App::DataFolder() + "/" + fileName;
    const std::optional<QByteArray> stored = Engine::Files::Read(path);
    QUuid secret = QUuid::fromString(QLatin1String(stored.value_or(QByteArray())));
    if (secret.isNull()) {
        if (stored)
            Engine::Console::Warning("The file " + fileName + " cannot be read; making a new one");
        secret = QUuid::createUuid();
        if (!Engine::Files::Write(path, secret.toByteArray(QUuid::WithoutBraces)))
            Engine::Console::Warning("The next launch will not find this " + fileName + " again");
    }
    return secret.toString(QUuid::WithoutBraces);
}

} // namespace Platform
