/*
 * Keeps the named assets in one table and passes their events to the listeners. Listeners register
 * on activation and leave on deactivation.
 */
#include "framework/variables/ScriptableAsset.h"

#include "engine/core/PerRun.h"

#include <map>

namespace {

// The type is part of the key, so a bool and an int variable may share a name, and the cast in
// Named fits.
Engine::PerRun<std::map<std::pair<const QMetaObject*, QString>, std::unique_ptr<ScriptableAsset>>> assets;

bool Contains(const std::vector<Engine::Ref<ScriptableListener>>& listeners, ScriptableListener* listener)
{
    return std::ranges::any_of(listeners, [listener](const auto& held) { return held.Get() == listener; });
}

} // namespace

void ScriptableAsset::AddListener(ScriptableListener* listener)
{
    if (listener && !Contains(_listeners, listener))
        _listeners.emplace_back(listener);
}

void ScriptableAsset::RemoveListener(ScriptableListener* listener)
{
    // Also clears out entries whose listener no longer exists.
    std::erase_if(_listeners, [listener](const auto& held) { return !held || held.Get() == listener; });
}

void ScriptableAsset::Raise()
{
    // A handler may add or remove any listener, so the walk is over a copy.
    for (const auto& listener : std::vector(_listeners.rbegin(), _listeners.rend())) {
        // If C, called first, removes A, then A is skipped; a listener added during the walk waits
        // for the next Raise.
        if (listener && Contains(_listeners, listener))
            listener->Raise();
    }
    emit raised();
}

std::unique_ptr<ScriptableAsset>& ScriptableAsset::Slot(const QMetaObject& type, const QString& name)
{
    return (*assets)[{&type, name}];
}

void ScriptableListener::OnActivated()
{
    if (ScriptableAsset* asset = Asset())
        asset->AddListener(this);
}

void ScriptableListener::OnDeactivated()
{
    if (ScriptableAsset* asset = Asset())
        asset->RemoveListener(this);
}
