#include "engine/core/Files.h"

#include "engine/core/Console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

thread_local WriteFailure lastFailure = WriteFailure::None;
/// Negative while writes may take all the room there is.
std::atomic<qint64> roomLeft{-1};

WriteFailure FailureOf(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? WriteFailure::NoRoom
                                                                : WriteFailure::Refused;
}

/// Writes all the bytes to a new file: 0, or the system's error number.
int WriteWhole(const QString& path, const QByteArray& bytes)
{
    const int file =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return errno;
    int error = 0;
    qint64 done = 0;
    while (error == 0 && done < bytes.size()) {
        const qint64 room = roomLeft.load();
        const qint64 wanted = room < 0 ? bytes.size() - done : std::min(room, bytes.size() - done);
        if (wanted == 0) {
            error = ENOSPC;
            break;
        }
        const ssize_t written = ::write(file, bytes.constData() + done, static_cast<std::size_t>(wanted));
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written == 0)
            error = ENOSPC;
        if (written > 0) {
            done += written;
            if (room >= 0)
                roomLeft -= written;
        }
    }
    // Some file systems tell of a write that found no room only here.
    if (::close(file) != 0 && error == 0)
        error = errno;
    return error;
}

std::vector<std::pair<int, QString>> NumberedCopies(const QString& path)
{
    const QFileInfo file(path);
    std::vector<std::pair<int, QString>> copies;
    const QDir folder = file.dir();
    for (const QString& name :
         folder.entryList({file.fileName() + kDamagedSuffix + '*'},
                          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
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
    // Or no write would ever take its place.
    if (QFileInfo(path).isDir())
        SetAside(path);
    const QString temporary = path + ".tmp";
    int error = WriteWhole(temporary, bytes);
    if (error == 0 && std::rename(QFile::encodeName(temporary), QFile::encodeName(path)) != 0)
        error = errno;
    if (error == 0) {
        lastFailure = WriteFailure::None;
        return true;
    }
    QFile::remove(temporary);
    lastFailure = FailureOf(error);
    Console::Error("Cannot write " + path + ": " + qt_error_string(error));
    return false;
}

WriteFailure LastWriteFailure()
{
    return lastFailure;
}

void SetRoomLeft(qint64 bytes)
{
    roomLeft = bytes;
}

bool SetAside(const QString& path)
{
    std::vector<std::pair<int, QString>> copies = NumberedCopies(path);
    const int number = copies.empty() ? 1 : copies.back().first + 1;
    const QString copy = path + kDamagedSuffix + '-' + QString::number(number);
    // A folder too: QFile would copy what it cannot rename.
    const bool moved = QDir().rename(path, copy);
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
