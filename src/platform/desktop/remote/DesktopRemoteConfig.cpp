/*
 * Fetches the configuration into a store of its own, where it has no effect on lookups until it is
 * activated.
 */
#include "platform/desktop/remote/DesktopRemoteConfig.h"

#include "engine/time/Time.h"

namespace Platform {

void DesktopRemoteConfig::Fetch(std::function<void(TaskEnd)> done)
{
    // Until the answer comes, LastFetch gives the defaults of a new record, not the previous
    // result.
    _lastFetch = {};
    const auto take = [this, done = std::move(done)](const HttpClient::Response& response) {
        const Engine::Json values = response.AsJson();
        if (!response.error.isEmpty() || !values.IsObject()) {
            _lastFetch.status = FetchStatus::Failure;
            _lastFetch.failureReason = FailureReason::Error;
            done(TaskEnd::Faulted);
            return;
        }
        // Cleared only once the answer has proved good, so a failed fetch leaves the earlier
        // values ready to activate.
        _fetched.clear();
        for (const QString& key : values.Keys())
            _fetched.insert(key, values[key].ToString().value_or(QString()));
        _lastFetch.status = FetchStatus::Success;
        _lastFetch.fetchTime = Engine::Time::UtcNow();
        done(TaskEnd::Completed);
    };
    _http.Get(HttpClient::Address(_backend, "/remote-config"), take);
}

QStringList DesktopRemoteConfig::KeysByPrefix(const QString& prefix) const
{
    // A key counts if it is active or has a default; one that is merely fetched does not appear.
    QStringList keys = _active.keys() + _defaults.keys();
    keys.removeDuplicates();
    keys.removeIf([&](const QString& key) { return !key.startsWith(prefix); });
    return keys;
}

} // namespace Platform
