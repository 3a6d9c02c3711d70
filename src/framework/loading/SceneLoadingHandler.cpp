/*
 * Carries a scene change from the request to the scene's arrival. LoadScene announces it, then
 * either loads at once or leaves OnFrame to raise the overlay's opacity until StartLoad may run.
 * The scene system's activeSceneChanged signal leads to OnSceneChanged, which resets the flags and
 * announces completion. Meanwhile a routine publishes the progress frame by frame.
 */
#include "framework/loading/SceneLoadingHandler.h"

#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/services/ServiceLocator.h"

using Engine::Scenes;

namespace Tessaly::SceneLoading {

void SceneLoadingHandler::AddLoadBeginEvent(QObject* owner, std::function<void()> handler)
{
    connect(this, &SceneLoadingHandler::LoadBeginEvent, owner, std::move(handler));
}

void SceneLoadingHandler::RemoveLoadBeginEvent(QObject* owner)
{
    // The null slot matches whatever this owner connected to the signal, so all its handlers go
    // together.
    disconnect(this, &SceneLoadingHandler::LoadBeginEvent, owner, nullptr);
}

void SceneLoadingHandler::AddLoadCompletedEvent(QObject* owner, std::function<void()> handler)
{
    connect(this, &SceneLoadingHandler::LoadCompletedEvent, owner, std::move(handler));
}

void SceneLoadingHandler::RemoveLoadCompletedEvent(QObject* owner)
{
    disconnect(this, &SceneLoadingHandler::LoadCompletedEvent, owner, nullptr);
}

void SceneLoadingHandler::LoadScene(const QString& sceneName, bool fadeOverlay)
{
    Engine::Console::Info("SceneLoadingHandler: LoadScene " + sceneName);
    _loadingScene = sceneName;
    emit LoadBeginEvent();
    if (!fadeOverlay)
        return StartLoad();
    _loadingFade = true;
    if (_overlay)
        _overlay->setVisible(true);
}

void SceneLoadingHandler::OnSceneChanged(const QString& /*previosScene*/, const QString& newScene)
{
    Engine::Console::Info("SceneLoadingHandler: OnSceneChanged " + newScene);
    if (_overlay)
        _overlay->setVisible(!_hideOnStart);
    // OnFrame fades the overlay out only while this is true, so an initial false keeps the overlay
    // up through the first scene change and no later one.
    _hideOnStart = true;
    _loadingFade = false;
    _loadingStarted = false;
    emit LoadCompletedEvent();
}

void SceneLoadingHandler::OnCreated()
{
    connect(&Scenes::Instance(), &Scenes::activeSceneChanged, this, &SceneLoadingHandler::OnSceneChanged);
}

void SceneLoadingHandler::OnFrame()
{
    if (_loadingFade) {
        // With no overlay there is nothing to wait for. The branch repeats each frame until the
        // scene arrives, and StartLoad ignores the repeats.
        if (!_overlay || _overlay->opacity() >= 1)
            StartLoad();
        else
            Fade(1);
    } else if (_overlay && !_loadingStarted && _hideOnStart && _overlay->opacity() > 0) {
        Fade(-1);
        if (_overlay->opacity() <= 0)
            _overlay->setVisible(false);
    }
}

void SceneLoadingHandler::Fade(double direction)
{
    // With a fade time of 0.25 s, a frame of 0.05 s moves the opacity by 0.2, so five such frames
    // make a full fade. The clamp stops it at exactly 0 or 1, the limits that OnFrame tests.
    const double step = _fadeTime > 0 ? Engine::Time::RealDelta() / _fadeTime : 1;
    _overlay->setOpacity(std::clamp(_overlay->opacity() + direction * step, 0.0, 1.0));
}

void SceneLoadingHandler::StartLoad()
{
    if (_loadingStarted)
        return;
    Scenes::Instance().LoadAsync(_loadingScene);
    // A scene that does not exist never arrives to take the overlay away.
    _loadingStarted = static_cast<bool>(Engine::Template::Find(_loadingScene));
    if (_loadingStarted)
        StartRoutine(FollowProgress());
    else
        _loadingFade = false;
}

Engine::Routine SceneLoadingHandler::FollowProgress()
{
    SetProgress(0);
    while (Scenes::Instance().Progress() < Scenes::kLoadedProgress) {
        SetProgress(Scenes::Instance().Progress());
        co_await Engine::NextFrame();
    }
    SetProgress(1);
}

void SceneLoadingHandler::SetProgress(double progress)
{
    _progress = progress;
    emit progressChanged();
}

void SceneLoadingComponent::LoadScene() const
{
    if (auto* handler = ServiceLocator::Get<ISceneLoadingHandler>())
        handler->LoadScene(_sceneLoading, _fade);
}

} // namespace Tessaly::SceneLoading
