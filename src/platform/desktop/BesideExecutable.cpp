#include "platform/desktop/BesideExecutable.h"

#include "engine/core/Console.h"

#include <QCoreApplication>

namespace Platform {

QFunctionPointer LoadBesideExecutable(QLibrary& library, const QString& fileName, const char* entry,
                                      const QString& what)
{
    library.setFileName(QCoreApplication::applicationDirPath() + "/" + fileName);
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        Engine::Console::Error("Cannot load the " + what + ": " + library.errorString());
    return found;
}

} // namespace Platform
