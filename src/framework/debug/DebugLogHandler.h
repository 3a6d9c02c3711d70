#pragma once

#include "engine/scene/Behaviour.h"

#include <QMutex>

namespace Tessaly::Debuging {

/// In debug builds and the editor, records the console in "log.txt" of the data folder: every line of the
/// game's, whatever the logging rules show, and the messages of Qt and QML. The lines wait in
/// memory until the app is paused or quits, unless each is to be written at once.
class DebugLogHandler : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* LAST_LAUNCH_KEY = "DEBUG_LAST_LAUNCH";

    /// Empty when nothing is recorded.
    Q_INVOKABLE QString GetLogPath() const { return _path; }
    Q_INVOKABLE void ConstantSaveToFile(bool save);
    Q_INVOKABLE void ClearLogFile();

protected:
    void OnCreated() override;
    void OnAppPaused(bool paused) override;
    void OnDestroyed() override;

private:
    /// Both run on whichever thread wrote the message.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void HandleLine(QtMsgType type, const QString& line);
    static void Record(QtMsgType type, const QString& message, const QString& origin);
    void Flush();

    // Recursive, since a failing write may itself warn.
    inline static QRecursiveMutex _mutex;
    inline static DebugLogHandler* _recording = nullptr;
    inline static QtMessageHandler _nextHandler = nullptr;

    QString _path;
    QString _currentLog;
    bool _constantSaveToFile = false;
};

} // namespace Tessaly::Debuging
