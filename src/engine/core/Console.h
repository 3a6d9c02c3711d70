#pragma once

#include <QString>

/// The developer's console: lines under the logging category "brimlow". Safe from any thread.
namespace Engine::Console {

inline constexpr const char* kCategory = "brimlow";

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// A credential as it may appear in a log or a mail: its first characters and an ellipsis.
QString Masked(const QString& secret);

} // namespace Engine::Console
