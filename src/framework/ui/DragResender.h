#pragma once

#include "engine/scene/Behaviour.h"

/// For a Flickable inside another: a drag that sets off along an axis on which the inner one does not
/// scroll switches the inner one off, which leaves the rest of that drag to the outer one.
class DragResender : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// How far a drag goes on each axis before it is judged, in window pixels.
    Q_PROPERTY(QPointF minDistance MEMBER _minDistance FINAL)
    /// The inner Flickable; the nearest one around this item when it is not set.
    Q_PROPERTY(QQuickItem* currentScroll MEMBER _currentScroll FINAL)

public:
    enum class MovementState { Unknown, Correct, Incorrect };

    MovementState State() const { return _movementState; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivated() override { EndDrag(); }

private:
    void Judge(QPointF position);
    void EndDrag();

    QPointF _minDistance{8, 8};
    QPointer<QQuickItem> _currentScroll;
    bool _blockHorizontal = false;
    bool _blockVertical = false;
    bool _pressed = false;
    std::optional<QPointF> _startPosition;
    MovementState _movementState = MovementState::Unknown;
};
