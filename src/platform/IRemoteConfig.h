#pragma once

#include "platform/TaskEnd.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <functional>

namespace Platform {

/// Texts by key that can be changed without a new version of the game.
class IRemoteConfig
{
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo
    {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        QDateTime fetchTime;
        QDateTime throttledEndTime;
    };

    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(const QMap<QString, QString>& defaults) = 0;
    /// Always asks the server. Answers on any thread.
    virtual void Fetch(std::function<void(TaskEnd)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateFetched() = 0;

    /// The activated value, else the default, else empty.
    virtual QString GetValue(const QString& key) const = 0;
    virtual QStringList KeysByPrefix(const QString& prefix) const = 0;
};

} // namespace Platform
