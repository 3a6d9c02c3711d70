/*
 * Collects messages from two sources, Qt's message handler and the game's console, into one buffer
 * that Flush appends to a file. OnCreated makes one instance the recorder and hooks both sources;
 * OnDestroyed unhooks them, puts the earlier Qt handler back and writes what is left. The static
 * callbacks may run on other threads, so they reach the recorder through Record, under the shared
 * mutex.
 */
#include "framework/debug/DebugLogHandler.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "framework/debug/DebugComponents.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <QFile>

using namespace Engine;

namespace Tessaly::Debuging {
namespace {

const char* NameOf(QtMsgType type)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return "Log";
    return type == QtWarningMsg ? "Warning" : "Error";
}

} // namespace

void DebugLogHandler::OnCreated()
{
    if (!IsDebugBuildOrEditor() || _recording)
        return;
    _path = App::DataFolder() + "/log.txt";
    _currentLog = Format("Application version: {0} \n Device id: {1} \n\n", App::Version(),
                         Console::Masked(Platform::Get<Platform::IDevice>().UniqueIdentifier()));
    Preferences::SetFloat(LAST_LAUNCH_KEY, 0);

    {
        const QMutexLocker lock(&_mutex);
        _recording = this;
        _nextHandler = qInstallMessageHandler(Handle);
    }
    // Outside our lock: the console takes its own lock before it calls ours.
    Console::Listen(HandleLine);
}

void DebugLogHandler::OnAppPaused(bool paused)
{
    if (paused)
        Flush();
}

void DebugLogHandler::OnDestroyed()
{
    // Comes before our lock is taken, for the same reason as when listening began: the two locks
    // must be taken in one order.
    if (_recording == this)
        Console::StopListening(HandleLine);
    const QMutexLocker lock(&_mutex);
    if (_recording != this)
        return;
    qInstallMessageHandler(_nextHandler);
    // From here on Record drops its messages, so a warning raised by the last write does not
    // refill the buffer.
    _recording = nullptr;
    Flush();
}

void DebugLogHandler::ConstantSaveToFile(bool save)
{
    Preferences::SetFloat(LAST_LAUNCH_KEY, save ? 1 : 0);
    const QMutexLocker lock(&_mutex);
    _constantSaveToFile = save;
}

// Lines still waiting in memory are kept and reach the file at the next flush.
void DebugLogHandler::ClearLogFile()
{
    const QMutexLocker lock(&_mutex);
    if (QFile::exists(_path))
        QFile::resize(_path, 0);
}

void DebugLogHandler::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The game's own lines arrive through the console, also those that the logging rules keep quiet.
    if (qstrcmp(context.category, Console::kCategory) != 0)
        Record(type, message, context.file ? Format("{0}:{1}", context.file, context.line) : QString());
    if (_nextHandler)
        _nextHandler(type, context, message);
}

void DebugLogHandler::HandleLine(QtMsgType type, const QString& line)
{
    Record(type, line, {});
}

void DebugLogHandler::Record(QtMsgType type, const QString& message, const QString& origin)
{
    const QMutexLocker lock(&_mutex);
    if (!_recording)
        return;
    _recording->_currentLog += Format("\n {0} {1} \n {2}\n {3}\n", Time::LocalNow().toString(Qt::ISODate),
                                      NameOf(type), message, origin);
    // Qt ends the process after a fatal message, so the lines cannot wait for a pause.
    if (_recording->_constantSaveToFile || type == QtFatalMsg)
        _recording->Flush();
}

void DebugLogHandler::Flush()
{
    const QMutexLocker lock(&_mutex);
    QFile file(_path);
    // The buffer is emptied only once the file is open, so after a failed opening the lines wait
    // for the next flush.
    if (!_currentLog.isEmpty() && file.open(QIODevice::Append))
        file.write(std::exchange(_currentLog, {}).toUtf8());
}

} // namespace Tessaly::Debuging
