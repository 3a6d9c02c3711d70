#include "backend/log/DiagnosticsLog.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"
#include "game/records/WorkFileWork.h"

namespace {

const char* const kFolder = "Data";
const char* const kFile = "logs";

QString Stamp()
{
    const QDateTime now = Engine::Time::LocalNow();
    return Engine::Format("{0}_{1}:{2}", now.date().toString(Qt::ISODate), now.time().hour(),
                          now.time().minute());
}

const char* NameOf(LogType type)
{
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Exception:
        return "Exception";
    case LogType::Log:
        break;
    }
    return "Log";
}

void Echo(const QString& message, LogType type)
{
    if (type == LogType::Log)
        Engine::Console::Info(message);
    else if (type == LogType::Warning)
        Engine::Console::Warning(message);
    else
        Engine::Console::Error(message);
}

} // namespace

// The file store reports its failures to this log, so Load and Save call it without the lock.
void DiagnosticsLog::Load()
{
    LogsData stored = WorkFileWork::LoadFile<LogsData>(kFolder, kFile).value_or(LogsData());
    stored.changes = 0;
    const QMutexLocker lock(&_mutex);
    _data = std::move(stored);
}

void DiagnosticsLog::Save()
{
    QMutexLocker lock(&_mutex);
    if (!_data)
        return;
    _data->changes = 0;
    const LogsData snapshot = *_data;
    lock.unlock();
    WorkFileWork::WriteFile(snapshot, kFolder, kFile);
}

void DiagnosticsLog::Close()
{
    const QMutexLocker lock(&_mutex);
    _data.reset();
}

void DiagnosticsLog::Append(QString message, LogType type)
{
    QMutexLocker lock(&_mutex);
    if (!_data)
        return;
    if (const QString stamp = Stamp(); stamp != _data->lastMessageTime) {
        message.prepend(stamp + "\n");
        _data->lastMessageTime = stamp;
    }
    Push({message, type});
    ++_data->changes;
    lock.unlock();
    Echo(message, type);
}

void DiagnosticsLog::AppendMark(const QString& message)
{
    const QMutexLocker lock(&_mutex);
    if (_data)
        Push({message, LogType::Log});
}

int DiagnosticsLog::PendingChanges() const
{
    const QMutexLocker lock(&_mutex);
    return _data ? _data->changes : 0;
}

std::vector<MessageLog> DiagnosticsLog::Entries() const
{
    const QMutexLocker lock(&_mutex);
    return _data ? _data->logs : std::vector<MessageLog>();
}

QString DiagnosticsLog::Text() const
{
    QString text;
    for (const MessageLog& entry : Entries())
        text += Engine::Format("[{0}]:{1}\n", NameOf(entry.type), entry.message);
    return text;
}

void DiagnosticsLog::Push(MessageLog entry)
{
    std::vector<MessageLog>& logs = _data->logs;
    logs.push_back(std::move(entry));
    if (logs.size() > kMaxEntries)
        logs.erase(logs.begin(), logs.end() - kMaxEntries);
}
