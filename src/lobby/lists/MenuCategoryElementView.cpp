/*
 * Runs a horizontal row of pattern tiles as a small state machine stepped once a frame. A touch
 * goes from None to Hold and, once it has moved far enough and MovementFunc agrees, to
 * MoveHorizontal, where Follow drags the row and measures its speed. After the release Glide
 * spends that speed, or a tween brings an overshot row back to its edge. OnActivated sets
 * _endAnchoredPosition to 0, so UpdateElement must follow it before the row can scroll.
 */
#include "lobby/lists/MenuCategoryElementView.h"

#include "backend/content/AssetProvider.h"
#include "engine/time/Time.h"
#include "framework/tabs/Elastic.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/PatternView.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr double kMinMovementDistance = 10;
constexpr double kMinScrollSpeed = 0.2;
constexpr double kFriction = 0.94;
/// How long the fastest recent movement stays the speed, in seconds.
constexpr double kMaxScrollSpeedMemoryTime = 0.08;
constexpr double kElasticCoefficient = 60;
constexpr double kElasticReturnDuration = 0.3;

} // namespace

void MenuCategoryElementView::UpdateElement(int categoryId)
{
    const MenuController* controller = MenuController::instance;
    _patterns = controller ? controller->GetPatterns(categoryId, true) : std::vector<PatternMetaPtr>();
    while (Count() < std::ssize(_patterns))
        AddElement();
    while (Count() > std::ssize(_patterns))
        RemoveElement();
    // Positions run from 0 downwards: a row of 1000 in a viewport of 400 may go to -600, while one
    // that fits gets 0 and stays put.
    _endAnchoredPosition = -std::max(0.0, RootLength() - TransformViewport->width());
    _scrollSpeed = 0;
    ApplyPosition(0);
    ResetScroll();
    SetCategoryName(QString::number(categoryId));
}

void MenuCategoryElementView::SetCategoryName(const QString& name)
{
    _categoryName = name;
    emit categoryNameChanged();
}

void MenuCategoryElementView::SaveCurrentPosition() const
{
    if (SavePositionAction)
        SavePositionAction(RootPosition());
}

void MenuCategoryElementView::ApplyPosition(double position)
{
    SetRootPosition(position);
    UpdateScroll();
}

void MenuCategoryElementView::OnShowAll() const
{
    if (ShowCategoryAction)
        ShowCategoryAction();
}

void MenuCategoryElementView::OnActivated()
{
    _inputState = InputState::None;
    _endAnchoredPosition = 0;
    ElementTemplate = AssetProvider::GetPrefab(_elementLocation);
    // Only a tile that is made can tell its size.
    QQuickItem* sample = ElementTemplate.Instantiate(this);
    InitList(sample ? sample->size() : QSizeF(0, 0));
    Engine::Destroy(sample);
    SetElementAction = [this](int index, QQuickItem* tile) { return BindTile(index, tile); };
}

void MenuCategoryElementView::OnFrame()
{
    const std::optional<double> finger =
        _transformScroll->IsPressed() ? _transformScroll->FingerX() : std::nullopt;
    if (_inputState == InputState::MoveHorizontal) {
        if (finger)
            Follow(*finger);
        else if (MayMove(false))
            LetGo();
    } else if (!finger) {
        _inputState = InputState::None;
        Glide();
    } else if (_inputState == InputState::None) {
        _inputState = InputState::Hold;
        // With the tween stopped below, this catches a gliding or returning row under the finger.
        _scrollSpeed = 0;
        _startPosition = *finger;
        _returnTween.Stop();
    } else if (std::abs(*finger - _startPosition) > kMinMovementDistance && MayMove(true)) {
        _inputState = InputState::MoveHorizontal;
        _currentAnchoredPosition = RootPosition();
    }
    // Kept in every state, so the first Follow sees one frame of travel and the row does not jump
    // by the distance spent on passing the threshold.
    _prevPosition = finger.value_or(0);
}

bool MenuCategoryElementView::BindTile(int index, QQuickItem* tile) const
{
    if (index < 0 || index >= std::ssize(_patterns))
        return false;
    if (InnerSetElementAction)
        InnerSetElementAction(_patterns[index], qobject_cast<PatternView*>(tile));
    return true;
}

void MenuCategoryElementView::Glide()
{
    // A speed of 10 fades to about 0.19 in 64 frames, which is under the minimum and ends the
    // glide.
    _scrollSpeed *= kFriction;
    if (std::abs(_scrollSpeed) < kMinScrollSpeed)
        _scrollSpeed = 0;
    else
        ApplyPosition(WithinEdges(RootPosition() + _scrollSpeed));
}

void MenuCategoryElementView::Follow(double finger)
{
    const double travel = finger - _prevPosition;
    const bool slower = std::abs(travel) < std::abs(_scrollSpeed);
    // A slower movement replaces the speed only after 0.08 s, so a finger that brakes from 20 to 3
    // in its last frame still lets go at 20.
    _scrollMemoryTimer = slower ? _scrollMemoryTimer + Engine::Time::Delta() : 0;
    if (!slower || _scrollMemoryTimer >= kMaxScrollSpeedMemoryTime)
        _scrollSpeed = travel;

    // The raw position is kept apart from the shown one, so the elastic is worked out from the
    // whole overshoot: 30 past the start gives an inside of 0 and an overshoot of 30.
    _currentAnchoredPosition += travel;
    const double inside = WithinEdges(_currentAnchoredPosition);
    ApplyPosition(inside +
                  Tessaly::UI::ElasticOvershoot(_currentAnchoredPosition - inside, kElasticCoefficient));
}

void MenuCategoryElementView::LetGo()
{
    _inputState = InputState::None;
    const double from = RootPosition();
    const double edge = WithinEdges(from);
    if (from == edge)
        return;
    // Any speed left would make Glide clamp the row to its edge at once, against the tween. A row
    // within its edges keeps its speed and glides on.
    _scrollSpeed = 0;
    _returnTween =
        StartTween(kElasticReturnDuration, QEasingCurve::OutCubic,
                   [this, from, edge](double progress) { ApplyPosition(std::lerp(from, edge, progress)); });
}

} // namespace Tessaly::Stitch::UI
