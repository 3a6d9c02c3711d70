#pragma once

#include <QObject>

#include <functional>

namespace Tessaly::SceneLoading {

/// The service that changes scenes behind a fade. A handler of its events lasts as long as its owner.
class ISceneLoadingHandler
{
public:
    virtual ~ISceneLoadingHandler() = default;

    virtual void AddLoadBeginEvent(QObject* owner, std::function<void()> handler) = 0;
    virtual void RemoveLoadBeginEvent(QObject* owner) = 0;
    virtual void AddLoadCompletedEvent(QObject* owner, std::function<void()> handler) = 0;
    virtual void RemoveLoadCompletedEvent(QObject* owner) = 0;

    virtual void LoadScene(const QString& sceneName, bool fadeOverlay) = 0;
    virtual void OnSceneChanged(const QString& previosScene, const QString& newScene) = 0;
};

} // namespace Tessaly::SceneLoading
