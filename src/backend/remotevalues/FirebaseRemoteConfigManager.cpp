/*
 * Fetches remote values and activates them, at the first frame and, when updateOnPause is set, on
 * each return from the background. Both paths share one fetch, which comes back to the main thread
 * and runs the completion step it was given. A load also announces its end through initActions,
 * while an update only activates.
 */
#include "backend/remotevalues/FirebaseRemoteConfigManager.h"

#include "backend/remotevalues/FirebaseDependencies.h"
#include "engine/core/Console.h"
#include "engine/time/MainThread.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"

using namespace Engine;

namespace Tessaly::FirebaseSDK {
namespace {

Platform::IRemoteConfig& Service()
{
    return Platform::Get<Platform::IRemoteConfig>();
}

} // namespace

QString FirebaseRemoteConfigManager::GetValue(const QString& key)
{
    return FirebaseDependencies::AreAvailable() ? Service().GetValue(key) : QString();
}

void FirebaseRemoteConfigManager::LoadRemoteConfig()
{
    FirebaseDependencies::WhenAvailable(*this, [this] { Fetch(&FirebaseRemoteConfigManager::LoadComplete); });
}

void FirebaseRemoteConfigManager::UpdateRemoteConfig()
{
    // Once LoadError has run, updates stay off for the life of this object, since nothing here
    // clears the flag.
    if (!_loadError && FirebaseDependencies::AreAvailable())
        Fetch(&FirebaseRemoteConfigManager::UpdateComplete);
}

void FirebaseRemoteConfigManager::LoadError()
{
    Console::Info("FirebaseRemoteConfigManager LoadError");
    _loadError = true;
    Console::Info("FirebaseRemoteConfigManager failed to load. Play servises is not avaliable");
    emit initActions();
}

void FirebaseRemoteConfigManager::OnFirstFrame()
{
    Console::Info("FirebaseRemoteConfigManager Start");
    LoadRemoteConfig();
}

void FirebaseRemoteConfigManager::OnAppPaused(bool paused)
{
    if (!paused && _updateOnPause)
        UpdateRemoteConfig();
}

void FirebaseRemoteConfigManager::Fetch(void (FirebaseRemoteConfigManager::*done)())
{
    // The task's end is ignored, so the same step follows however the fetch went.
    Service().Fetch(OnMainThread(Guarded(this, [this, done](Platform::TaskEnd) { (this->*done)(); })));
}

void FirebaseRemoteConfigManager::LoadComplete()
{
    Console::Info("FirebaseRemoteConfigManager LoadComplete");
    // Activation goes first, so that listeners to initActions look for values only after it was
    // requested.
    UpdateComplete();
    emit initActions();
}

void FirebaseRemoteConfigManager::UpdateComplete()
{
    Service().ActivateFetched();
}

} // namespace Tessaly::FirebaseSDK
