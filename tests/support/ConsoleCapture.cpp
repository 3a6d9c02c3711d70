#include "support/ConsoleCapture.h"

#include "engine/core/Console.h"

#include <cstdio>

ConsoleCapture::ConsoleCapture()
{
    _current = this;
    qInstallMessageHandler(Handle);
}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(nullptr);
    _current = nullptr;
}

QStringList ConsoleCapture::Lines() const
{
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
    const bool isTheGames = qstrcmp(context.category, Engine::Console::kCategory) == 0;
    if (!isTheGames || qEnvironmentVariableIsSet("BRIMLOW_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(message));

    const QMutexLocker lock(&_current->_mutex);
    if (isTheGames)
        _current->_lines.append(message);
    else if (type != QtDebugMsg && type != QtInfoMsg)
        _current->_warnings.append(message);
}
