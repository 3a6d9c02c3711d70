/*
 * Drives a behaviour from creation through activation to its end, and owns the tasks that run for
 * it. Begin, or the end of a creation batch, creates first and then activates. Later changes of
 * visibility or window, and End, go through RefreshActive, which compares ShouldBeActive with the
 * stored state and calls the hooks on a difference. Routines stop with activity; timers last until
 * End.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/CreationBatch.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

void StopAll(std::vector<TaskHandle>& tasks)
{
    // The list is emptied before the first Stop, so code that a stop sets off cannot disturb the
    // loop.
    for (const TaskHandle& task : std::exchange(tasks, {}))
        task.Stop();
}

Routine Delay(double seconds, std::function<void()> action)
{
    const double end = Time::Now() + seconds;
    // Even a delay of 0 waits for a later frame.
    co_await NextFrame();
    co_await Until([end] { return Time::Now() >= end; });
    action();
}

Routine Tween(double seconds, QEasingCurve easing, std::function<void(double)> apply,
              std::function<void()> done)
{
    const double start = Time::Now();
    co_await NextFrame();
    // A duration of 0 skips the loop and so the division. With 2 seconds, the value after 0.5 is
    // 0.25 before easing.
    while (Time::Now() - start < seconds) {
        apply(easing.valueForProgress((Time::Now() - start) / seconds));
        co_await NextFrame();
    }
    apply(1);
    if (done)
        done();
}

} // namespace

Behaviour::Behaviour(QQuickItem* parent) : QQuickItem(parent) {}

Behaviour::~Behaviour()
{
    StopAll(_routines);
    StopAll(_timers);
    // Removed directly rather than through RefreshActive: the derived class is already gone, so
    // its hooks can no longer be reached.
    if (_active)
        FrameLoop::Instance().Remove(this);
}

void Behaviour::Begin()
{
    Create();
    RefreshActive();
}

void Behaviour::End()
{
    // Set first, as it makes ShouldBeActive false, blocks new timers and turns a second End into
    // nothing.
    if (std::exchange(_leaving, true))
        return;
    RefreshActive();
    if (_created)
        OnDestroyed();
    StopAll(_timers);
    emit leavingChanged();
}

TaskHandle Behaviour::StartRoutine(Routine routine)
{
    // Not IsActive: that lags behind in OnCreated, and while a tree is shown children first.
    return ShouldBeActive() ? Run(std::move(routine), _routines) : TaskHandle();
}

void Behaviour::StopAllRoutines()
{
    StopAll(_routines);
}

TaskHandle Behaviour::CallLater(double seconds, std::function<void()> action)
{
    return _leaving ? TaskHandle() : Run(Delay(seconds, std::move(action)), _timers);
}

TaskHandle Behaviour::StartTween(double seconds, const QEasingCurve& easing,
                                 std::function<void(double)> apply, std::function<void()> done)
{
    return _leaving ? TaskHandle() : Run(Tween(seconds, easing, std::move(apply), std::move(done)), _timers);
}

void Behaviour::classBegin()
{
    QQuickItem::classBegin();
    // In a batch, componentComplete leaves the start to the batch's end.
    _batched = CreationBatch::Join(this);
}

void Behaviour::componentComplete()
{
    QQuickItem::componentComplete();
    if (!_batched)
        Begin();
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        _hadWindow = true;
    // Runs after _hadWindow is updated, since ShouldBeActive reads it.
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && !_batched)
        RefreshActive();
}

void Behaviour::Create()
{
    if (!_leaving && !std::exchange(_created, true))
        OnCreated();
}

bool Behaviour::ShouldBeActive() const
{
    // An item that is taken out of its window counts as visible again, yet is on its way to deletion.
    return _created && !_leaving && isVisible() && (window() || !_hadWindow);
}

void Behaviour::RefreshActive()
{
    const bool active = ShouldBeActive();
    const bool changed = std::exchange(_active, active) != active;
    // Done even without a change: a routine started in OnCreated runs before _active is set, and
    // must still stop if the item turns out hidden.
    if (!active)
        StopAll(_routines);
    if (!changed)
        return;

    if (active) {
        FrameLoop::Instance().Add(this);
        OnActivated();
    } else {
        FrameLoop::Instance().Remove(this);
        // Cut before OnDeactivated, so signals sent from there no longer reach these slots.
        for (const QMetaObject::Connection& connection : std::exchange(_whileActive, {}))
            disconnect(connection);
        OnDeactivated();
    }
    emit isActiveChanged();
}

TaskHandle Behaviour::Run(Routine routine, std::vector<TaskHandle>& owned)
{
    std::erase_if(owned, [](const TaskHandle& task) { return !task.IsRunning(); });
    const auto task = std::make_shared<Task>(std::move(routine));
    // Stored before it runs, so a first step that deactivates this behaviour stops its own task
    // too.
    owned.emplace_back(task);
    FrameLoop::Instance().Run(task);
    return TaskHandle(task);
}

} // namespace Engine
