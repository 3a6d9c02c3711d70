/*
 * Turns the messages of Android's activity life cycle into Qt signals. OnCreated builds the
 * reporting object through the bridge and starts it; its messages then come in at the onActivity
 * methods, which log them and emit the matching signal on one shared ActivityEvents. Listeners
 * connect through Events() and need no pointer to the behaviour.
 */
#include "lobby/import/ActivityLifecycleCallbacks.h"

#include "engine/core/Console.h"
#include "platform/AndroidClasses.h"
#include "platform/IAndroidBridge.h"
#include "platform/Services.h"

namespace Platform::Android {
namespace {
Engine::PerRun<ActivityEvents> events;
}

ActivityEvents* ActivityLifecycleCallbacks::Events()
{
    return &*events;
}

void ActivityLifecycleCallbacks::OnCreated()
{
    auto& bridge = Get<IAndroidBridge>();
    // This is the name set in the constructor, unless the object has been renamed since. The
    // messages are addressed to it.
    _lifeCycle = bridge.New(AndroidClasses::kLifeCycle, {objectName()});
    bridge.Call(_lifeCycle, "init");
}

// The argument is left unnamed because listeners learn only that the event happened; the handlers
// below do the same.
void ActivityLifecycleCallbacks::onActivityCreated(const QString&)
{
    Engine::Console::Info("[onActivityCreated]");
    emit events->OnCreate();
}

void ActivityLifecycleCallbacks::onActivityStarted(const QString&)
{
    Engine::Console::Info("[onActivityStarted]");
    emit events->OnStart();
}

void ActivityLifecycleCallbacks::onActivityResumed(const QString&)
{
    Engine::Console::Info("[onActivityResumed]");
    emit events->OnResumed();
}

void ActivityLifecycleCallbacks::onActivityPaused(const QString&)
{
    Engine::Console::Info("[onActivityPaused]");
    emit events->OnPause();
}

void ActivityLifecycleCallbacks::onActivityStopped(const QString&)
{
    Engine::Console::Info("[onActivityStopped]");
    emit events->OnStop();
}

void ActivityLifecycleCallbacks::onActivitySaveInstanceState(const QString&)
{
    Engine::Console::Info("[onActivitySaveInstanceState]");
    emit events->OnSavedInstanceState();
}

void ActivityLifecycleCallbacks::onActivityDestroyed(const QString&)
{
    Engine::Console::Info("[onActivityDestroyed]");
    emit events->OnDestroyed();
}

} // namespace Platform::Android
