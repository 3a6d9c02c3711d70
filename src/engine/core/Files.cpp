#include "engine/core/Files.h"

#include "engine/core/Console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Engine::Files {
namespace {

/// The copies are the file's name with this and a number; the first ones had no number.
constexpr const char* kDamagedSuffix = ".damaged";

/// The number of a copy of the file: 0 for one without a number, nothing for another file.
std::optional<int> CopyNumber(const QString& copyName, const QString& fileName)
{
    const QString prefix = fileName + kDamagedSuffix;
    if (!copyName.startsWith(prefix))
        return std::nullopt;
    const QString rest = copyName.mid(prefix.size());
    if (rest.isEmpty())
        return 0;
    bool isNumber = false;
    const int number = rest.startsWith('-') ? rest.mid(1).toInt(&isNumber) : 0;
    return isNumber && number > 0 ? std::optional(number) : std::nullopt;
}

std::vector<std::pair<int, QString>> NumberedCopies(const QString& path)
{
    const QFileInfo file(path);
    std::vector<std::pair<int, QString>> copies;
    const QDir folder = file.dir();
    for (const QString& name :
         folder.entryList({file.fileName() + kDamagedSuffix + '*'}, QDir::Files | QDir::Hidden)) {
        if (const std::optional<int> number = CopyNumber(name, file.fileName()))
            copies.emplace_back(*number, folder.filePath(name));
    }
    std::ranges::sort(copies);
    return copies;
}

} // namespace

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

bool SetAside(const QString& path)
{
    std::vector<std::pair<int, QString>> copies = NumberedCopies(path);
    const int number = copies.empty() ? 1 : copies.back().first + 1;
    const QString copy = path + kDamagedSuffix + '-' + QString::number(number);
    const bool moved = QFile::rename(path, copy);
    if (moved) {
        copies.emplace_back(number, copy);
        for (std::size_t drop = 0; drop + kSetAsideCopies < copies.size(); ++drop)
            QFile::remove(copies[drop].second);
    }
    Console::Warning(path + " is damaged and " +
                     (moved ? "was set aside as " + copy : "could not be set aside"));
    return moved;
}

QStringList SetAsideCopies(const QString& path)
{
    QStringList paths;
    for (const auto& [number, copy] : NumberedCopies(path))
        paths.push_back(copy);
    return paths;
}

bool IsPlainName(const QString& name)
{
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c.unicode() < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

} // namespace Engine::Files
