/*
 * Turns a request for a scene into a fade, a background load and an event at either end. The
 * request passes from LoadScene through OnFrame, which works the overlay, to StartLoad, and
 * OnSceneChanged ends it. SceneLoadingComponent lets QML make such a request through the service
 * locator, without knowing the handler.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/loading/ISceneLoadingHandler.h"

namespace Tessaly::SceneLoading {

/// Fades an overlay in, loads a scene in the background and fades the overlay out again.
class SceneLoadingHandler : public Engine::Behaviour, public Tessaly::SceneLoading::ISceneLoadingHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("Interface", "Tessaly::SceneLoading::ISceneLoadingHandler")
    /// The overlay, if there is one.
    Q_PROPERTY(QQuickItem* loaderCanvasGroup MEMBER _overlay FINAL)
    Q_PROPERTY(double fadeTime MEMBER _fadeTime FINAL)
    Q_PROPERTY(bool hideOnStart MEMBER _hideOnStart FINAL)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged FINAL)

public:
    void AddLoadBeginEvent(QObject* owner, std::function<void()> handler) override;
    void RemoveLoadBeginEvent(QObject* owner) override;
    void AddLoadCompletedEvent(QObject* owner, std::function<void()> handler) override;
    void RemoveLoadCompletedEvent(QObject* owner) override;

    void LoadScene(const QString& sceneName, bool fadeOverlay) override;
    void OnSceneChanged(const QString& previosScene, const QString& newScene) override;

signals:
    void LoadBeginEvent();
    void LoadCompletedEvent();
    void progressChanged();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fade(double direction);
    void StartLoad();
    Engine::Routine FollowProgress();
    void SetProgress(double progress);

    QQuickItem* _overlay = nullptr;
    // Real seconds for a full fade; at 0 or less, one frame is enough.
    double _fadeTime = 0.25;
    bool _hideOnStart = true;
    double _progress = 0;
    QString _loadingScene;
    // True from a fading LoadScene until the scene changes or its template turns out to be
    // missing.
    bool _loadingFade = false;
    // Keeps StartLoad from loading twice, and holds back the fade-out until OnSceneChanged.
    bool _loadingStarted = false;
};

/// Asks the registered handler for a scene.
class SceneLoadingComponent : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sceneLoading MEMBER _sceneLoading FINAL)
    Q_PROPERTY(bool fade MEMBER _fade FINAL)

public:
    Q_INVOKABLE void LoadScene() const;

private:
    QString _sceneLoading;
    bool _fade = false;
};

} // namespace Tessaly::SceneLoading
