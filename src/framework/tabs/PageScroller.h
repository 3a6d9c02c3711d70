#pragma once

#include "framework/tabs/InputState.h"
#include "framework/tabs/SwipeArea.h"

namespace Tessaly::UI {

/// A viewport whose strip of slots follows a swipe, gives at its ends and snaps to a slot. A slot is as
/// wide as this item.
class PageScroller : public Tessaly::UI::SwipeArea
{
    Q_OBJECT
    QML_ELEMENT
    /// The strip, a child of this item.
    Q_PROPERTY(QQuickItem* elements MEMBER _transformElements NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int currentElement READ CurrentElement NOTIFY currentElementChanged FINAL)
    Q_PROPERTY(double minDistance MEMBER _minDistance NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double minDelta MEMBER _minDelta NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double minRelativeOffset MEMBER _minRelativeOffset NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double elasticCoefficient MEMBER _elasticCoefficient NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double animPageSwipeDuration MEMBER _animPageSwipeDuration NOTIFY settingsChanged FINAL)

public:
    Q_INVOKABLE void Init(int elementCount);

    int CurrentElement() const { return _currentElement; }
    /// Snaps to a slot. With the check, only the slot that the drag is heading to is taken.
    Q_INVOKABLE void SetCurrentElement(int newElement, bool checkMovementStart = true);
    /// Puts the strip at a slot at once.
    Q_INVOKABLE void ForceSetCurrentElement(int newElement);
    /// Ends a snap that is under way, as if it had run its time.
    void FinishSnap();

    /// A drag began to move towards that slot.
    std::function<void(int)> MoveStartedAction;
    /// The finger lifted, and that slot is now the current one.
    std::function<void(int)> MoveFinishedAction;
    std::function<void(int)> TweenFinishedAction;
    /// Asked before a move starts, with true, and when the finger lifts, with false.
    std::function<bool(bool)> CheckMoveFunc;

signals:
    void settingsChanged();
    void currentElementChanged();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void BeginMove(double finger);
    void Follow(double finger);
    void EndMove();
    void UpdateDirection();
    void Select(int element);
    void OnSnapped();
    bool MayMove(bool starting) const { return !CheckMoveFunc || CheckMoveFunc(starting); }
    double SlotPosition(int element) const { return _startAnchoredPosition - width() * element; }

    QQuickItem* _transformElements = nullptr;
    /// Finger travel before a hold becomes a move.
    double _minDistance = 2;
    /// Travel in the last frame above which a release is a flick.
    double _minDelta = 6;
    /// Displacement, in slots, above which a slow release changes the slot.
    double _minRelativeOffset = 0.22;
    double _elasticCoefficient = 60;
    double _animPageSwipeDuration = 0.3;

    int _currentElement = 0;
    int _maxElements = 0;
    double _startAnchoredPosition = 0;
    /// Where the finger has put the strip, before the elastic edges.
    double _currentAnchoredPosition = 0;
    double _startPosition = 0;
    double _deltaPosition = 0;
    double _prevPosition = 0;
    int _currentDirection = 0;
    InputState _inputState = InputState::None;
    Engine::TaskHandle _pageTween;
};

} // namespace Tessaly::UI
