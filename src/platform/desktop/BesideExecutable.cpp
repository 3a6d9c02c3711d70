#include "platform/desktop/BesideExecutable.h"

#include "engine/core/Console.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Platform {

QFunctionPointer LoadBesideExecutable(QLibrary& library, const QString& fileName, const char* entry,
                                      const QString& what)
{
    const QString path = QCoreApplication::applicationDirPath() + "/" + fileName;
    library.setFileName(path);
    const QFunctionPointer found = library.resolve(entry);
    if (found)
        return found;
    // When the file is missing, the loader's own message names the last of the other names that it tried.
    QString reason = "it does not exist";
    if (QFileInfo::exists(path))
        reason = library.isLoaded() ? QString("it has no ") + entry : library.errorString();
    Engine::Console::Error("Cannot load the " + what + " " + path + ": " + reason);
    return nullptr;
}

} // namespace Platform
