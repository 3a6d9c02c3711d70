#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// Whole-file reading and writing. Paths may also name the built-in assets, ":/assets/...".
namespace Engine::Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file through a temporary one, making its folder first. After a kill or a failure the
/// old file is whole. A folder in the file's place is set aside first. A failure is reported on the
/// console, with the system's reason, and answered with false.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes);

/// Why the last Write on this thread failed.
enum class WriteFailure { None, NoRoom, Refused };
WriteFailure LastWriteFailure();

/// Lets writes take only so many more bytes, as a nearly full disk does, and then fail as it does; a
/// negative count lifts the limit. Only Write counts. For trials of what a full disk does.
void SetRoomLeft(qint64 bytes);

/// How many damaged copies of one file are kept; a later damage drops the oldest.
inline constexpr int kSetAsideCopies = 5;

/// Reports a damaged file, or a folder in its place, and moves it out of the way, so that it reads as
/// missing and is not written over. Each damage is kept under a number of its own beside the file.
/// Answers whether it was moved.
bool SetAside(const QString& path);

/// The damaged copies of a file that are kept, the oldest first.
QStringList SetAsideCopies(const QString& path);

/// Whether a name that came from outside is one path component and so cannot leave its folder.
bool IsPlainName(const QString& name);

} // namespace Engine::Files
