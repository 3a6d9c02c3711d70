#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch {
class StitchController;
}

namespace Tessaly::Stitch::UI {

class Congratulations;
class MenuController;

/// Shows the lobby, the game field or the completion screen, as the lobby controller above it says.
class MenuView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The lobby's tab host.
    Q_PROPERTY(QQuickItem* lobby MEMBER _lobby NOTIFY lobbyChanged FINAL)

signals:
    void lobbyChanged();

protected:
    void OnCreated() override;

private:
    void OnLogin();
    void OnGameStart();
    void GameCompleted();
    void OpenLobby();

    bool MakeGameField();
    bool MakeCongrats();
    void DismissCompletion();
    void ApplyEasyMode();
    static Engine::Routine AnnounceEnterPattern();
    Engine::Routine ReleaseAfterOpening();

    MenuController* _controller = nullptr;
    QQuickItem* _lobby = nullptr;
    Engine::Ref<StitchController> _gameController;
    Engine::Ref<Congratulations> _congrats;
    Engine::TaskHandle _completionRetry;
    Engine::TaskHandle _releaseAfterOpening;
    int _openLobbyCount = 0;
};

} // namespace Tessaly::Stitch::UI
