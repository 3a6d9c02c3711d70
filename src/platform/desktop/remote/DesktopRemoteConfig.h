/*
 * Serves configuration values from three maps: fetched ones wait until they are activated, and
 * active ones take precedence over the defaults.
 */
#pragma once

#include "platform/IRemoteConfig.h"
#include "platform/desktop/backend/HttpClient.h"

namespace Platform {

/// Remote configuration as the backend at an address serves it.
class DesktopRemoteConfig : public IRemoteConfig
{
public:
    explicit DesktopRemoteConfig(QUrl backend) : _backend(std::move(backend)) {}

    void SetDefaults(const QMap<QString, QString>& defaults) override { _defaults = defaults; }
    void Fetch(std::function<void(TaskEnd)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    // Replaces the whole map, so a key absent from the last good fetch falls back to its default.
    void ActivateFetched() override { _active = _fetched; }

    // An active value wins even when it is empty. A key in neither map gives a null string.
    QString GetValue(const QString& key) const override { return _active.value(key, _defaults.value(key)); }
    QStringList KeysByPrefix(const QString& prefix) const override;

private:
    QUrl _backend;
    QMap<QString, QString> _defaults;
    QMap<QString, QString> _fetched;
    QMap<QString, QString> _active;
    FetchInfo _lastFetch;
    HttpClient _http;
};

} // namespace Platform
