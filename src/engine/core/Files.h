#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole-file reading and writing. Paths may also name the built-in assets, ":/assets/...".
namespace Engine::Files {

/// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file through a temporary one, making its folder first. After a kill or a failure the
/// old file is whole. A failure is reported on the console and answered with false.
[[nodiscard]] bool Write(const QString& path, const QByteArray& bytes);

/// Whether a name that came from outside is one path component and so cannot leave its folder.
bool IsPlainName(const QString& name);

} // namespace Engine::Files
