#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

class QPointerEvent;

namespace Tessaly::UI {

/// An area that takes a sideways drag away from the buttons and lists inside it, and leaves them their
/// taps and their vertical drags.
class SwipeArea : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwipeArea(QQuickItem* parent = nullptr);

    /// Whether a press that began inside the area is still down.
    bool IsPressed() const { return _pressedAt.has_value(); }
    /// The first finger's x in this item, as it is in this frame.
    std::optional<double> FingerX() const;

protected:
    virtual void OnDrag() { dragging = true; }
    virtual void OnBeginDrag() { dragging = true; }
    virtual void OnEndDrag() { dragging = false; }

    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void OnDeactivated() override;

    bool dragging = false;

private:
    /// True when the event is part of this area's own drag.
    bool Track(QPointerEvent& event);
    void Release();

    std::optional<QPointF> _pressedAt;
};

} // namespace Tessaly::UI
