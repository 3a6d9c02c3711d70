#pragma once

#include "engine/scene/Behaviour.h"

namespace Platform::Android {

/// The life cycle of the app's activity.
class ActivityEvents : public QObject
{
    Q_OBJECT

signals:
    void OnCreate();
    void OnStart();
    void OnResumed();
    void OnPause();
    void OnStop();
    void OnSavedInstanceState();
    void OnDestroyed();
};

/// Has the activity's life cycle reported to this object's name, and raises it as events.
class ActivityLifecycleCallbacks : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    static ActivityEvents* Events();

    ActivityLifecycleCallbacks() { setObjectName("ActivityLifecycleCallbacks"); }

    // The life-cycle object's messages.
    Q_INVOKABLE void onActivityCreated(const QString&);
    Q_INVOKABLE void onActivityStarted(const QString&);
    Q_INVOKABLE void onActivityResumed(const QString&);
    Q_INVOKABLE void onActivityPaused(const QString&);
    Q_INVOKABLE void onActivityStopped(const QString&);
    Q_INVOKABLE void onActivitySaveInstanceState(const QString&);
    Q_INVOKABLE void onActivityDestroyed(const QString&);

protected:
    void OnCreated() override;

private:
    QVariant _lifeCycle;
};

} // namespace Platform::Android
