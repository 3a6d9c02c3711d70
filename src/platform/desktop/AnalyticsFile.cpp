/*
 * Appends JSON entries to a file, one line each, and cuts the file down once it passes the cap.
 * Each append opens and closes the file anew, so between calls only the path, the cap and whether
 * the last write failed are kept.
 */
#include "platform/desktop/AnalyticsFile.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/time/Time.h"

#include <QDir>

namespace Platform {

AnalyticsFile::AnalyticsFile(const QString& service, qint64 capBytes)
    : _path(Engine::App::DataFolder() + "/analytics/" + service + ".jsonl"), _capBytes(capBytes)
{
}

void AnalyticsFile::Append(Engine::Json entry)
{
    entry.Set("time", Engine::Time::UtcNow().toString(Qt::ISODateWithMs));
    const QByteArray line = entry.Dump() + '\n';

    QFile file(_path);
    const bool written = QDir().mkpath(QFileInfo(_path).path()) &&
                         file.open(QIODevice::Append | QIODevice::Unbuffered) &&
                         file.write(line) == line.size();
    // A full disk fails every event, and one warning says it all.
    if (!written && !_failing)
        Engine::Console::Warning("Cannot write " + _path + ": " + file.errorString());
    // A write that succeeds clears this, so a later failure warns again.
    _failing = !written;

    file.close();
    if (file.size() > _capBytes)
        DropOlderHalf();
}

void AnalyticsFile::DropOlderHalf() const
{
    // The cut usually falls inside a line, so what comes before the first newline goes too.
    const QByteArray newer = Engine::Files::Read(_path).value_or(QByteArray()).right(_capBytes / 2);
    if (!Engine::Files::Write(_path, newer.mid(newer.indexOf('\n') + 1)))
        QFile::remove(_path);
}

} // namespace Platform
