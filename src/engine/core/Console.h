#pragma once

#include <QString>
#include <QtGlobal>

/// The developer's console: lines under the logging category "brimlow". Safe from any thread.
///
/// Its information lines are off by default, so that a player's terminal shows warnings and errors only;
/// QT_LOGGING_RULES="brimlow.info=true" shows them too. Listeners hear every line whatever the rules say.
namespace Engine::Console {

inline constexpr const char* kCategory = "brimlow";

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// Called on the thread that wrote the line, before the line goes to Qt's logging.
using Listener = void (*)(QtMsgType type, const QString& line);
void Listen(Listener listener);
void StopListening(Listener listener);

/// A credential as it may appear in a log or a mail: its first characters and an ellipsis.
QString Masked(const QString& secret);

} // namespace Engine::Console
