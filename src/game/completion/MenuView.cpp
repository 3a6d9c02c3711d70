/*
 * Switches between the lobby, the game field and the completion screen in answer to the signals of
 * a MenuController found among its parents. The field and the completion screen are built from
 * prefabs when first needed. The field is then kept and merely hidden, while the completion screen
 * is destroyed when a game starts or the lobby opens. Both screens report back to the controller,
 * so that a change of screen passes through it. Rendering memory is let go once a board has
 * settled, and on returns to the lobby.
 */
#include "game/completion/MenuView.h"

#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/content/AssetProvider.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "economy/promos/PromoManager.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/PopUpManager.h"
#include "game/completion/Congratulations.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"
#include "lobby/tabs/LobbyTabView.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr int kFramesBeforeEnterPattern = 6;
constexpr double kCompletionRetrySeconds = 1;
/// Long enough for the board's opening to have eased in.
constexpr double kSettleAfterOpeningSeconds = 2;
constexpr const char* kTutorialEndedKey = "tutorial_ended";

// The field is null until the first game, yet OpenLobby hides it even then, so a null screen is
// passed over.
void Show(QQuickItem* screen, bool shown)
{
    if (screen)
        screen->setVisible(shown);
}

} // namespace

void MenuView::OnCreated()
{
    // The handlers use _controller unchecked. That holds because they are connected below this
    // test, and without a controller the view destroys itself.
    _controller = Engine::FindInParents<MenuController>(this);
    if (!_controller) {
        GLOBAL::Log("Controller is absent", LogType::Exception);
        Engine::Destroy(this);
        return;
    }
    connect(_controller, &MenuController::OnGameCompletedEvent, this, &MenuView::GameCompleted);
    connect(_controller, &MenuController::OnGameStart, this, &MenuView::OnGameStart);
    connect(_controller, &MenuController::OnOpenLobby, this, &MenuView::OpenLobby);
    connect(_controller, &MenuController::OnLogin, this, &MenuView::OnLogin);
}

void MenuView::OnLogin()
{
    AudioManager::PlayMusic(MusicTypes::Menu);
    ApplyEasyMode();
    AssetProvider::GetPrefab("GamePlay").Preload();
    AssetProvider::GetPrefab("Congrats").Preload();
}

// An empty switch leaves the field's mode as it was. At login the field may not exist yet, so
// MakeGameField calls this again for a new one.
void MenuView::ApplyEasyMode()
{
    using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
    const std::optional<bool> on = FirebaseRemoteConfigExtension::GetSwitch("EasyMode", "EasyMode");
    if (_gameController && on)
        _gameController->SetEasyMode(*on);
}

bool MenuView::MakeGameField()
{
    _gameController = AssetProvider::GetPrefab("GamePlay").Instantiate<StitchController>(this);
    if (!_gameController)
        return false;
    // Connected where the field is made, not where a game starts: the field is reused, and
    // connecting again for each game would deliver every signal several times.
    connect(_gameController, &StitchController::OnGameComplete, _controller, &MenuController::Gamecompleted);
    connect(_gameController, &StitchController::OnCellDrawn, _controller, &MenuController::UpdateGame);
    ApplyEasyMode();
    return true;
}

void MenuView::OnGameStart()
{
    if (Engine::Preferences::Has("tutorial"))
        AudioManager::PlayMusic(MusicTypes::InGame);
    // When the field can't be made, the lobby has not been hidden yet and stays on screen.
    if (!_gameController && !MakeGameField())
        return;
    // A completion retry still waiting from the last game would otherwise open its screen over the
    // new board.
    DismissCompletion();
    Show(_gameController, true);
    Show(_lobby, false);
    Engine::BringToFront(_gameController);
    _gameController->SetData(_controller->CurrentMeta, _controller->CurrentPatternData,
                             _controller->CurrentProgress);
    _gameController->SetBombBosterSize(GeneralGameConfig::Instance().Value().BombSize);
    StartRoutine(AnnounceEnterPattern());
    // A wait left from an earlier game ends here, so that the release is timed by the latest
    // opening.
    _releaseAfterOpening.Stop();
    _releaseAfterOpening = StartRoutine(ReleaseAfterOpening());
}

Engine::Routine MenuView::AnnounceEnterPattern()
{
    co_await Engine::Frames(kFramesBeforeEnterPattern);
    // Read after the frames have passed, so the flag's value at that moment decides, not its value
    // when the game started.
    if (!StitchController::StartTutorialPattern)
        PromoManager::CheckPlacement("EnterPattern");
}

Engine::Routine MenuView::ReleaseAfterOpening()
{
    // What the window drew for the lobby and the board's opening stays in the renderer's batches and the
    // driver's buffers while the board is open, some ten megabytes, unless it is let go once the board rests.
    co_await Engine::Until([this] { return _gameController && _gameController->taskCompleted(); });
    co_await Engine::RealSeconds(kSettleAfterOpeningSeconds);
    // The player may have left during the wait. A hidden field needs no release here, since a
    // return to the lobby does its own.
    if (_gameController && _gameController->isVisible())
        Engine::Stage::Instance().ReleaseRendering();
}

bool MenuView::MakeCongrats()
{
    _congrats = AssetProvider::GetPrefab("Congrats").Instantiate<Congratulations>(this);
    if (_congrats)
        connect(_congrats, &Congratulations::onClose, _controller, &MenuController::OpenLobby);
    return _congrats;
}

void MenuView::GameCompleted()
{
    // Reached from the controller's signal and from its own retry; stopping first keeps at most
    // one retry pending. While a popup shows, the call repeats every second: if the popup closes
    // 2.5 seconds after the game ends, the tries at 0, 1 and 2 are put off and the one at 3 goes
    // on.
    _completionRetry.Stop();
    if (PopUpManager::IsShowing()) {
        _completionRetry = CallLater(kCompletionRetrySeconds, [this] { GameCompleted(); });
        return;
    }
    if (!_controller->CurrentMeta || (!_congrats && !MakeCongrats()))
        return;
    Engine::BringToFront(_congrats);
    _congrats->ShowWindow(*_controller->CurrentMeta, _controller->CurrentPatternData,
                          _controller->CurrentHistory);
    // Hidden last, so that the early returns above leave the finished board in view rather than an
    // empty screen.
    Show(_gameController, false);
}

void MenuView::DismissCompletion()
{
    _completionRetry.Stop();
    Engine::Destroy(_congrats);
}

void MenuView::OpenLobby()
{
    ++_openLobbyCount;
    AudioManager::PlayMusic(MusicTypes::Menu);
    DismissCompletion();
    Show(_gameController, false);
    Show(_lobby, true);
    // On a new player's first opening the key is absent, so no placement is checked and nothing is
    // written. The second opening writes the key, and from the next launch on even the first
    // opening checks the placement.
    if (_openLobbyCount > 1 || Engine::Preferences::Has(kTutorialEndedKey)) {
        Engine::Preferences::SetInt(kTutorialEndedKey, 1);
        PromoManager::CheckPlacement("Lobby");
    }
    if (auto* tabs = qobject_cast<LobbyTabView*>(_lobby))
        tabs->OpenDefaultTab();
    // What a board left behind. At the launch there is nothing to let go of yet, and letting go waits for
    // the frame that the renderer is drawing, which on a new player's first run can take a fifth of a second.
    if (_openLobbyCount > 1)
        Engine::Stage::Instance().ReleaseRendering();
}

} // namespace Tessaly::Stitch::UI
