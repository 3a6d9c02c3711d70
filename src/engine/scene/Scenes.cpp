/*
 * Keeps one pending scene and swaps it in on request. The Load calls only set the pending
 * template; ActivateLoadedScene does the change once it is loaded and not held.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

PerRun<Scenes> instance;

} // namespace

Scenes& Scenes::Instance()
{
    return *instance;
}

void Scenes::Load(const QString& name)
{
    _next = Template::Find(name);
    _held = false;
    if (!_next)
        Console::Error("There is no scene named \"" + name + "\"");
}

void Scenes::Load(int index)
{
    Load(_names.value(index));
}

void Scenes::LoadAsync(const QString& name, bool holdActivation)
{
    Load(name);
    // Must follow Load, which clears the hold.
    _held = holdActivation;
    _next.Preload();
}

double Scenes::Progress() const
{
    // Nothing is pending, which is also so after a name that was not found.
    if (!_next)
        return 1;
    return _next.IsLoading() ? 0 : kLoadedProgress;
}

void Scenes::KeepAcrossScenes(QQuickItem* item)
{
    Reparent(item, Stage::Instance().PersistentLayer());
}

void Scenes::ActivateLoadedScene()
{
    if (!_next || _held || _next.IsLoading())
        return;
    // Taken out first, so a Load made during the swap stays pending for a later call.
    const Template scene = std::exchange(_next, {});
    Destroy(_root);
    // Frees the old scene before the new one is made.
    DeleteDestroyed();

    const QString previousName = std::exchange(_activeName, scene.Name());
    _root = scene.Instantiate(Stage::Instance().SceneLayer());
    emit activeSceneChanged(previousName, _activeName);
}

} // namespace Engine
