#pragma once

#include <QList>
#include <QPointF>

#include <deque>

class QEvent;
class QMouseEvent;
class QTouchEvent;

namespace Engine {

/// The fingers and the wheel as they are in this frame, for gestures that are read frame by frame.
/// The left button is one finger; the right or middle button is two that keep their distance.
/// Positions are in window pixels: QQuickItem::mapFromScene takes them into an item.
class Input
{
public:
    static Input& Instance();

    /// In the order in which they came down. Every press is seen for at least one frame, at the point
    /// where it began.
    const QList<QPointF>& Touches() const { return _touches; }
    /// Notches turned since the last frame; away from the player is positive.
    double WheelDelta() const { return _wheel; }
    QPointF PointerPosition() const { return _pointer; }

    /// Watches the window's events; true for the one it takes for itself, the back key.
    bool Observe(QEvent& event);
    /// The frame loop calls it.
    void BeginFrame();

private:
    struct Snapshot
    {
        QList<QPointF> touches;
        bool onlyMoved = false;
    };

    void ObserveMouse(const QMouseEvent& event);
    void ObserveTouch(const QTouchEvent& event);
    void Queue(const QList<QPointF>& touches);

    std::deque<Snapshot> _queued;
    QList<QPointF> _touches;
    QList<int> _fingerOrder;
    QPointF _pointer;
    double _wheel = 0;
    double _queuedWheel = 0;
    bool _backQueued = false;
};

} // namespace Engine
