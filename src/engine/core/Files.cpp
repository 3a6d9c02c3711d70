#include "engine/core/Files.h"

#include "engine/core/Console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace Engine::Files {

std::optional<QByteArray> Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    // Not QSaveFile: it waits for the disk, and the game saves in the middle of a stroke.
    QDir().mkpath(QFileInfo(path).path());
    QFile temporary(path + ".tmp");
    const bool written =
        temporary.open(QIODevice::WriteOnly) && temporary.write(bytes) == bytes.size() && temporary.flush();
    const QString reason = written ? QString("it cannot be replaced") : temporary.errorString();
    temporary.close();

    if (written && std::rename(QFile::encodeName(temporary.fileName()), QFile::encodeName(path)) == 0)
        return true;
    temporary.remove();
    Console::Error("Cannot write " + path + ": " + reason);
    return false;
}

bool IsPlainName(const QString& name)
{
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c.unicode() < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

} // namespace Engine::Files
