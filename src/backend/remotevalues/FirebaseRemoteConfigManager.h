#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::FirebaseSDK {

/// Fetches remote configuration for the framework's value components, which find it in the service registry.
class FirebaseRemoteConfigManager : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Fetches again whenever the app comes back from the background.
    Q_PROPERTY(bool updateOnPause MEMBER _updateOnPause NOTIFY changed FINAL)

public:
    /// Empty for an unknown key and while the services are not available.
    static QString GetValue(const QString& key);

    void LoadRemoteConfig();
    void UpdateRemoteConfig();
    /// Gives up for this run, and lets whoever waits for the values go on without them.
    void LoadError();

signals:
    /// The load has ended, in whatever way.
    void initActions();
    /// Makes the value components apply their values again. The manager itself never raises it.
    void ConfigUpdatedEvent();
    void changed();

protected:
    void OnFirstFrame() override;
    void OnAppPaused(bool paused) override;

private:
    void Fetch(void (FirebaseRemoteConfigManager::*done)());
    void LoadComplete();
    void UpdateComplete();

    bool _updateOnPause = false;
    bool _loadError = false;
};

} // namespace Tessaly::FirebaseSDK
