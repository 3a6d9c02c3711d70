/*
 * Joins the StitchController found among its parents to the board's input, texture layers, palette
 * and minimap, and keeps the values shown around the board. The controller's signals drive it:
 * onInitted resets the screen for a game, onPatternUpdate renews the palette, the mistakes and the
 * board's size, and others report single colours or cells. Taps and drags go from the board
 * straight to the controller. Leaving plays the closing animation and then emits exited, on which
 * the lobby controller opens the lobby.
 */
#include "game/field/StitchView.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "economy/milestones/LevelProgressRewardConfig.h"
#include "engine/core/Console.h"
#include "engine/scene/Stage.h"
#include "game/builder/PatternTexture.h"
#include "game/field/TextureTransition.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {

using Tessaly::UI::ZoomAndMove;

void StitchView::OnCreated()
{
    _controller = Engine::FindInParents<StitchController>(this);
    if (!_controller) {
        Engine::Console::Info("no controller");
        return;
    }
    connect(&Engine::Stage::Instance(), &Engine::Stage::screenChanged, this, &StitchView::changed);
    connect(_controller, &StitchController::onInitted, this, &StitchView::GameStarted);
    // Qt calls directly connected slots in the order of connection. This one therefore sets the
    // palette and the board's size before the layers, connected later in ConnectBoard, take the
    // same update.
    connect(_controller, &StitchController::onPatternUpdate, this, &StitchView::UpdatePatternTextures);
    connect(_controller, &StitchController::onProgressUpdate, this, &StitchView::SetSafeColors);
    connect(_controller, &StitchController::colorChanged, this, &StitchView::ColorChanged);
    connect(_controller, &StitchController::colorDone, this, &StitchView::ColorDone);
    connect(_controller, &StitchController::colorSafe, this, &StitchView::ColorSafe);
    connect(_controller, &StitchController::OnWrongCell, this, &StitchView::WrongPixel);
    connect(_controller, &StitchController::OnCellDrawn, this, &StitchView::PixelDrawn);
    connect(_controller, &StitchController::OnClearCell, this, &StitchView::PixelCleared);
    connect(_controller, &StitchController::OnTransition, this, &StitchView::StartTransition);
    _cleaner->SetColor(0, {}, [this] { _controller->SetCurrentColor(kNoColor); });
    ConnectBoard();

    // Without a lobby controller the board still works, but popups do not guard it and exited
    // opens no lobby.
    if (MenuController* lobby = MenuController::instance) {
        connect(lobby, &MenuController::onOpenPopup, this, [this] { _zoomAndMove->SetGuard(true); });
        connect(lobby, &MenuController::onClosePopup, this, [this] { _zoomAndMove->SetGuard(false); });
        connect(lobby, &MenuController::OnBackPressedEvent, this, &StitchView::OnExit);
        connect(this, &StitchView::exited, lobby, &MenuController::OpenLobby);
    }
}

void StitchView::ConnectBoard()
{
    connect(_zoomAndMove, &ZoomAndMove::OnTapDone, _controller, &StitchController::DrawPixel);
    connect(_zoomAndMove, &ZoomAndMove::OnDrag, _controller, &StitchController::DragingPixels);
    connect(_zoomAndMove, &ZoomAndMove::OnZooming, this, &StitchView::OnZoom);
    _zoomAndMove->GetLastCellFunc = [this] { return _controller->GetLastCell(); };
    // An armed bomb hits a disc, which is easy to aim where a single cell is not.
    _zoomAndMove->GetTapTargetCells = [this] {
        return _controller->CurrentBooster() == BoosterType::Bombs ? _controller->BombSize() : 1;
    };

    // The cast gives the list a single element type, which could not be deduced from a mix of
    // pointer types.
    for (LayeredTexture* layer :
         {_colorTexture, _greyTexture, static_cast<LayeredTexture*>(_numericalTexture)})
        connect(_controller, &StitchController::onPatternUpdate, layer, &LayeredTexture::GetUpdate);
    connect(_controller, &StitchController::onPatternUpdate, _progressTexture, &ProgressTexture::SetPattern);
    connect(_controller, &StitchController::onProgressUpdate, _progressTexture,
            &ProgressTexture::UpdateProgress);
    connect(_controller, &StitchController::OnCellDrawn, _progressTexture, &ProgressTexture::DrawPixels);
}

void StitchView::GameStarted()
{
    const PatternMetaPtr& meta = _controller->CurrentMeta;
    // The old picture must outlast the signal: bindings still refer to it.
    const Engine::TexturePtr old = std::exchange(
        _preview, PatternTexture::Instance ? PatternTexture::Instance->GetPreview(meta, true) : nullptr);
    _patternHidden = meta->Hidden;
    const LevelProgressRewardConfig* gifts = LevelProgressRewardConfig::Instance;
    _progressBarShown = !meta->IsTutorial && gifts && gifts->FeatureEnabled;
    emit changed();

    // The switch is static and outlives a game, so each start turns touch on again.
    ZoomAndMove::CanTouch = true;
    // The last game's stitches are not to show on this one's board while its own are counted.
    _progressTexture->UpdateProgress(nullptr);
}

void StitchView::UpdatePatternTextures(const PatternDataPtr& data)
{
    CreatePalette(data->Palette);
    // Before the first colour is selected, or a shield that it has long had would fly in.
    SetSafeColors();
    UpdateMistakes();
    _zoomAndMove->SetSizeInCells({data->Width, data->Height});
    // Must follow SetSizeInCells: Init takes its shape from that size and returns early while it
    // is empty.
    _minimap->Init();
}

void StitchView::WrongPixel(const std::optional<PixelData>& cell)
{
    // Without a cell, the target of MoveToLastMistake goes back to cell (0, 0).
    _lastWrongPixel = cell ? cell->MapPosition : QPoint();
    UpdateMistakes();
}

void StitchView::UpdateMistakes()
{
    // Taken from the controller rather than added up here, so the same call serves a new mistake
    // and a newly loaded pattern.
    _mistakes = _controller->TotalMistakes();
    emit changed();
}

void StitchView::MoveToLastMistake()
{
    _zoomAndMove->MoveToCell(_lastWrongPixel.x(), _lastWrongPixel.y(), 0);
}

void StitchView::OnZoom(double transition)
{
    _transition = transition;
    emit zoomChanged();
}

double StitchView::PreviewAlpha() const
{
    // With the default settings the alpha is 0.3 at transition 0, 0.15 at 0.3, and 0 from 0.6 on.
    // A hidden pattern gets 0 at any zoom, which keeps its picture from showing through.
    return _patternHidden ? 0 : std::clamp((_zoomStart - _transition) / _zoomStart, 0.0, 1.0) * _maxAlpha;
}

void StitchView::OnExit()
{
    // The back button stays connected while the lobby is on screen, so a press counts only when
    // this screen is open.
    if (!_controller || !_animatedOpener->IsOpen())
        return;
    if (UserManager::Info().scriptData.newPlayer_SEG == "firstSession") {
        GSServer::ChangeFirstSessionSegment();
        GLOBAL::SetRestricted(false);
    }
    _controller->Leave();
    // The lobby controller hides the field when it hears exited, so the signal waits for the
    // closing animation, which would otherwise be cut off. The tutorial flag is cleared first, so
    // that whatever the signal reaches already sees it false.
    _animatedOpener->SetActive(false, [this] {
        StitchController::StartTutorialPattern = false;
        emit exited();
    });
}

void StitchView::StartTransition(QQuickItem* start)
{
    auto* flight = qobject_cast<::Stitch::Scripts::Common::TextureTransition*>(_textureTransition);
    if (!start || !flight)
        return;
    // Only the end callback below brings the group back. The checks therefore come first:
    // returning after this line without a flight would leave the board invisible.
    _gameGroup->setOpacity(0);
    flight->SetImmediate(start);
    flight->AddContent(start);
    flight->StartTo(_cellContainer, {}, [this] { _gameGroup->setOpacity(1); });
}

} // namespace Tessaly::Stitch::UI
