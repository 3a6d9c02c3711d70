#pragma once

#include "backend/log/LogType.h"

#include <QMutex>
#include <QString>

#include <optional>
#include <vector>

struct MessageLog
{
    QString message;
    LogType type = LogType::Log;

    static void Fields(auto& self, auto&& field)
    {
        field("message", self.message);
        field("type", self.type);
    }
};

struct LogsData
{
    /// Oldest first.
    std::vector<MessageLog> logs;
    /// Entries appended since the last save.
    int changes = 0;
    QString lastMessageTime;

    static void Fields(auto& self, auto&& field)
    {
        field("logs", self.logs);
        field("changes", self.changes);
        field("lastMessageTime", self.lastMessageTime);
    }
};

/// The capped list of entries that outlasts a run and is sent with a support mail. It drops what is
/// appended before Load or after Close. Safe from any thread.
class DiagnosticsLog
{
public:
    static constexpr std::size_t kMaxEntries = 512;

    void Load();
    void Save();
    void Close();

    /// Stamps the first entry of each minute and echoes the entry to the console.
    void Append(QString message, LogType type);
    /// An entry with no stamp and no echo, which does not count as a change.
    void AppendMark(const QString& message);

    int PendingChanges() const;
    std::vector<MessageLog> Entries() const;
    /// One line for each entry, as it is uploaded.
    QString Text() const;

private:
    void Push(MessageLog entry);

    mutable QMutex _mutex;
    std::optional<LogsData> _data;
};
