/*
 * Turns a mostly sideways pointer movement into a drag, whether it starts on a child item or on
 * the area itself. The child filter and the area's own handlers feed Track, which notes the press,
 * takes the exclusive grab once the movement qualifies, and reports progress through the
 * OnBeginDrag, OnDrag and OnEndDrag hooks. A release, a lost grab and deactivation all end in
 * Release, which forgets the press and closes a running drag.
 */
#include "framework/tabs/SwipeArea.h"

#include "engine/input/Input.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Tessaly::UI {
namespace {

bool IsKeptByAnother(const QPointerEvent& event)
{
    // A list that is already scrolling marks its grab as kept, and the swipe must not take that
    // from it.
    const auto* grabber = qobject_cast<QQuickItem*>(event.exclusiveGrabber(event.points().first()));
    return grabber && (grabber->keepMouseGrab() || grabber->keepTouchGrab());
}

} // namespace

SwipeArea::SwipeArea(QQuickItem* parent) : Behaviour(parent)
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

std::optional<double> SwipeArea::FingerX() const
{
    const QList<QPointF>& touches = Engine::Input::Instance().Touches();
    return touches.isEmpty() ? std::nullopt : std::optional(mapFromScene(touches.first()).x());
}

bool SwipeArea::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    return event->isPointerEvent() && Track(*static_cast<QPointerEvent*>(event));
}

void SwipeArea::mousePressEvent(QMouseEvent* event)
{
    Track(*event);
}

void SwipeArea::mouseMoveEvent(QMouseEvent* event)
{
    Track(*event);
}

void SwipeArea::mouseReleaseEvent(QMouseEvent* event)
{
    Track(*event);
}

void SwipeArea::mouseUngrabEvent()
{
    Release();
}

void SwipeArea::touchEvent(QTouchEvent* event)
{
    Track(*event);
}

void SwipeArea::touchUngrabEvent()
{
    Release();
}

void SwipeArea::OnDeactivated()
{
    Release();
}

bool SwipeArea::Track(QPointerEvent& event)
{
    if (event.points().isEmpty())
        return false;
    const QEventPoint& point = event.points().first();
    if (point.state() == QEventPoint::Pressed) {
        _pressedAt = point.scenePosition();
        return false;
    }
    if (point.state() == QEventPoint::Released) {
        // Read before Release, because OnEndDrag clears the flag. Returning true filters the final
        // release from the child, so a swipe does not end as a click.
        const bool wasDragging = dragging;
        Release();
        return wasDragging;
    }
    if (dragging) {
        OnDrag();
        return true;
    }

    // Without a recorded press the travel is zero, so no drag can start.
    const QPointF travel = point.scenePosition() - _pressedAt.value_or(point.scenePosition());
    const double threshold = QGuiApplication::styleHints()->startDragDistance();
    // With a threshold of 10, a travel of (12, 5) starts a drag, (12, 15) is left to a vertical
    // list and (8, 0) may still be a tap.
    if (std::abs(travel.x()) <= std::max(threshold, std::abs(travel.y())) || IsKeptByAnother(event))
        return false;
    event.setExclusiveGrabber(point, this);
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    OnBeginDrag();
    return true;
}

void SwipeArea::Release()
{
    _pressedAt.reset();
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    if (dragging)
        OnEndDrag();
}

} // namespace Tessaly::UI
