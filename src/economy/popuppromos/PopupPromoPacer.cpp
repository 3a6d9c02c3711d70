/*
 * Watches the lobby's signals, compares the number of finished patterns before and after a game,
 * and emits `momentCame` when the right count is reached and the lobby stays quiet. FollowLobby
 * connects to the lobby found after a scene change, and AwaitQuiet is the last step.
 */
#include "economy/popuppromos/PopupPromoPacer.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"

using Tessaly::Stitch::UI::MenuController;

namespace Tessaly::Promo {
namespace {

int FinishedPatterns()
{
    return static_cast<int>(MenuController::instance->GetPatternsByState(PatternStates::Completed).size());
}

bool IsLobbyUndisturbed()
{
    const QQuickItem* system = Engine::Stage::Instance().SystemLayer();
    const bool coveredByAd = system->childAt(system->width() / 2, system->height() / 2);
    return MenuController::instance && !MenuController::instance->IsGame() && !PopUpManager::IsShowing() &&
           !coveredByAd;
}

} // namespace

void PopupPromoPacer::OnActivated()
{
    ConnectWhileActive(&Engine::Scenes::Instance(), &Engine::Scenes::activeSceneChanged,
                       [this] { FollowLobby(); });
}

void PopupPromoPacer::FollowLobby()
{
    const MenuController* lobby = MenuController::instance;
    if (!lobby)
        return;
    connect(lobby, &MenuController::OnGameStart, this, [this] { _finishedBeforeGame = FinishedPatterns(); });
    connect(lobby, &MenuController::OnOpenLobby, this, &PopupPromoPacer::OnOpenLobby);
}

void PopupPromoPacer::OnOpenLobby()
{
    const int finished = FinishedPatterns();
    // The exchange empties the stored count, so a lobby opened without a game compares `finished`
    // with itself and fails. With every 3rd pattern, going from 5 to 6 passes and from 6 to 7 does
    // not.
    const bool oneMore = finished > std::exchange(_finishedBeforeGame, {}).value_or(finished);
    if (oneMore && _everyNthPattern > 0 && finished % _everyNthPattern == 0 &&
        !Engine::Preferences::Has(_untilPreference))
        StartRoutine(AwaitQuiet());
}

Engine::Routine PopupPromoPacer::AwaitQuiet()
{
    const double end = Engine::Time::Now() + _quietSeconds;
    do {
        // At least one frame passes before the first check, even with 0 quiet seconds. A single
        // disturbed frame ends the wait without a retry.
        co_await Engine::NextFrame();
        if (!IsLobbyUndisturbed())
            co_return;
    } while (Engine::Time::Now() < end);
    emit momentCame();
}

} // namespace Tessaly::Promo
