/*
 * Gathers window events as they arrive and hands them out frame by frame. Observe sorts them:
 * finger lists go through Queue, wheel turns add up, and a back press sets a flag. BeginFrame then
 * publishes at most one queued finger list, the summed wheel and the back key, while the pointer
 * position changes at once.
 */
#include "engine/input/Input.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Stage.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Engine {
namespace {

constexpr QPointF kSecondFingerOffset(24, 0);
constexpr double kWheelNotch = QWheelEvent::DefaultDeltasPerStep;

PerRun<Input> instance;

void DeliverBackKey()
{
    // The test is also the delivery: OnBackKey runs inside it, and the first true answer ends the
    // search.
    FindFrontmost(Stage::Instance().Canvas(), [](QQuickItem* item) {
        auto* behaviour = qobject_cast<Behaviour*>(item);
        return behaviour && behaviour->IsActive() && behaviour->isEnabled() && behaviour->OnBackKey();
    });
}

} // namespace

Input& Input::Instance()
{
    return *instance;
}

bool Input::Observe(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        ObserveMouse(static_cast<const QMouseEvent&>(event));
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        ObserveTouch(static_cast<const QTouchEvent&>(event));
        return false;
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(event);
        _pointer = wheel.position();
        _queuedWheel += wheel.angleDelta().y() / kWheelNotch;
        return false;
    }
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
        // Repeats of a held key are still taken from the window, but ask for no further step back.
        _backQueued = _backQueued || (isBack && !key.isAutoRepeat());
        return isBack;
    }
    default:
        return false;
    }
}

void Input::BeginFrame()
{
    // With nothing queued the last touches stay, so a resting finger remains down.
    if (!_queued.empty()) {
        _touches = _queued.front().touches;
        _queued.pop_front();
    }
    _wheel = std::exchange(_queuedWheel, 0);
    if (std::exchange(_backQueued, false))
        DeliverBackKey();
}

void Input::ObserveMouse(const QMouseEvent& event)
{
    // Mouse events that Qt makes from touches would count the same finger twice.
    if (event.source() != Qt::MouseEventNotSynthesized || !_fingerOrder.isEmpty())
        return;
    _pointer = event.position();
    if (event.buttons().testFlag(Qt::LeftButton))
        Queue({_pointer});
    else if (event.buttons().testAnyFlags(Qt::RightButton | Qt::MiddleButton))
        Queue({_pointer, _pointer + kSecondFingerOffset});
    else
        Queue({});
}

void Input::ObserveTouch(const QTouchEvent& event)
{
    QHash<int, QPointF> down;
    for (const QEventPoint& point : event.points()) {
        if (event.type() == QEvent::TouchCancel || point.state() == QEventPoint::Released)
            continue;
        down.insert(point.id(), point.position());
        if (!_fingerOrder.contains(point.id()))
            _fingerOrder.append(point.id());
    }
    // Needs the event to list resting fingers too. If the first of two fingers lifts, the second
    // becomes touch 0.
    _fingerOrder.removeIf([&down](int id) { return !down.contains(id); });

    QList<QPointF> touches;
    for (const int id : std::as_const(_fingerOrder))
        touches.append(down.value(id));
    Queue(touches);
}

void Input::Queue(const QList<QPointF>& touches)
{
    // Moves within a frame merge; a finger that comes or goes gets a frame of its own.
    const QList<QPointF>& latest = _queued.empty() ? _touches : _queued.back().touches;
    if (touches == latest)
        return;
    // A press at A, moves to B and C and a release, all within one frame, queue as A, C and empty:
    // three frames. The move to B is overwritten, but the press at A is not, as its entry is no
    // mere move.
    const bool onlyMoved = touches.size() == latest.size();
    if (onlyMoved && !_queued.empty() && _queued.back().onlyMoved)
        _queued.back().touches = touches;
    else
        _queued.push_back({touches, onlyMoved});
}

} // namespace Engine
