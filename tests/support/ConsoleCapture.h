#pragma once

#include <QMutex>
#include <QStringList>

/// Collects what is written to the console while it exists: the game's own lines, and apart from them the
/// warnings of Qt and QML. With BRIMLOW_VERBOSE set, the game's lines are printed too.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    Q_DISABLE_COPY_MOVE(ConsoleCapture)

    QStringList Lines() const;
    /// How many of the game's lines contain the text.
    int Count(const QString& text) const;
    /// The warnings of Qt and QML since the last call.
    QStringList TakeWarnings();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void HandleLine(QtMsgType type, const QString& line);

    inline static ConsoleCapture* _current = nullptr;

    mutable QMutex _mutex;
    QStringList _lines;
    QStringList _warnings;
};
