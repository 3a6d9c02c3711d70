/*
 * Routes Qt's messages and the game's console lines into two lists of the one live capture. Both
 * static handlers reach it through `_current`, so two captures must not overlap.
 */
#include "support/ConsoleCapture.h"

#include "engine/core/Console.h"

#include <cstdio>

ConsoleCapture::ConsoleCapture()
{
    // Set before the handlers are installed, since they use it without a null check; the
    // destructor clears it last for the same reason.
    _current = this;
    qInstallMessageHandler(Handle);
    Engine::Console::Listen(HandleLine);
}

ConsoleCapture::~ConsoleCapture()
{
    Engine::Console::StopListening(HandleLine);
    qInstallMessageHandler(nullptr);
    _current = nullptr;
}

QStringList ConsoleCapture::Lines() const
{
    // The lock lets messages arrive from other threads while a copy is taken.
    const QMutexLocker lock(&_mutex);
    return _lines;
}

int ConsoleCapture::Count(const QString& text) const
{
    return static_cast<int>(Lines().filter(text).size());
}

QStringList ConsoleCapture::TakeWarnings()
{
    const QMutexLocker lock(&_mutex);
    return std::exchange(_warnings, {});
}

void ConsoleCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The game's lines come through HandleLine, whichever of them the logging rules let through.
    if (qstrcmp(context.category, Engine::Console::kCategory) == 0)
        return;
    // An installed handler replaces Qt's own output, so the message is printed here.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    const QMutexLocker lock(&_current->_mutex);
    _current->_warnings.append(message);
}

void ConsoleCapture::HandleLine(QtMsgType /*type*/, const QString& line)
{
    if (qEnvironmentVariableIsSet("BRIMLOW_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    const QMutexLocker lock(&_current->_mutex);
    _current->_lines.append(line);
}
