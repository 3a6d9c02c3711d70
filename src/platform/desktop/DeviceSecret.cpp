#include "platform/desktop/DeviceSecret.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <QUuid>

namespace Platform {
namespace {

/// The spare that is read when the secret itself is damaged.
constexpr const char* kCopySuffix = ".copy";

struct Stored
{
    QUuid secret;
    /// The file is there but holds no secret.
    bool damaged = false;
};

Stored ReadSecret(const QString& path)
{
    const std::optional<QByteArray> bytes = Engine::Files::Read(path);
    const QUuid secret = QUuid::fromString(QLatin1String(bytes.value_or(QByteArray())));
    return {secret, bytes.has_value() && secret.isNull()};
}

void WriteSecret(const QString& path, const QUuid& secret, const QString& fileName)
{
    if (!Engine::Files::Write(path, secret.toByteArray(QUuid::WithoutBraces)))
        Engine::Console::Warning("The next launch may not find this " + fileName + " again");
}

} // namespace

QString DeviceSecret(const QString& fileName)
{
    const QString path = Engine::App::DataFolder() + "/" + fileName;
    const QString copyPath = path + kCopySuffix;
    const Stored first = ReadSecret(path);
    const Stored copy = ReadSecret(copyPath);

    QUuid secret = first.secret;
    if (secret.isNull() && !copy.secret.isNull()) {
        Engine::Console::Warning("The file " + fileName +
                                 (first.damaged ? " cannot be read" : " is missing") + "; its copy is taken");
        secret = copy.secret;
        WriteSecret(path, secret, fileName);
    } else if (secret.isNull()) {
        // Whatever it named is out of reach now. Without either file, this is a new device.
        if (first.damaged || copy.damaged)
            Engine::Console::Warning("The file " + fileName +
                                     " and its copy cannot be read; making a new one");
        // What is left of them may still name the old account, so they are not written over.
        for (const auto& [stored, storedPath] : {std::pair(first, path), std::pair(copy, copyPath)}) {
            if (stored.damaged)
                Engine::Files::SetAside(storedPath);
        }
        secret = QUuid::createUuid();
        WriteSecret(path, secret, fileName);
    } else if (copy.damaged) {
        Engine::Console::Warning("The copy of " + fileName + " cannot be read; writing it again");
    }
    if (!copy.secret.isNull() && copy.secret != secret) {
        // Either may be the damaged one, so the other account is not written over.
        Engine::Console::Warning("The file " + fileName +
                                 " and its copy name different devices; the copy is kept aside");
        Engine::Files::SetAside(copyPath);
    }
    if (copy.secret != secret)
        WriteSecret(copyPath, secret, fileName);
    return secret.toString(QUuid::WithoutBraces);
}

} // namespace Platform
