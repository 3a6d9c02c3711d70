#pragma once

#include "engine/core/Json.h"

namespace Platform {

/// One analytics service's record on the desktop: "analytics/<service>.jsonl" in the data folder, one JSON
/// object to a line. When it outgrows its cap, the older half is dropped.
class AnalyticsFile
{
public:
    static constexpr qint64 kDefaultCap = qint64{1024} * 1024;

    explicit AnalyticsFile(const QString& service, qint64 capBytes = kDefaultCap);

    /// Adds the entry, stamped with the time.
    void Append(Engine::Json entry);

private:
    void DropOlderHalf() const;

    QString _path;
    qint64 _capBytes;
    bool _failing = false;
};

} // namespace Platform
