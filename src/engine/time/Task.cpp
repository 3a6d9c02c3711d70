/*
 * Steps a routine and frees it when it ends or is stopped.
 */
#include "engine/time/Task.h"

namespace Engine {

void Task::Step()
{
    if (!_running)
        return;
    _stepping = true;
    const bool ended = _routine->Step();
    _stepping = false;
    if (ended || !_running)
        Stop();
}

void Task::Stop()
{
    _running = false;
    // A coroutine must not be destroyed while it runs; Step calls Stop again once it has
    // suspended.
    if (!_stepping)
        _routine.reset();
}

void TaskHandle::Stop() const
{
    if (const auto task = _task.lock())
        task->Stop();
}

bool TaskHandle::IsRunning() const
{
    const auto task = _task.lock();
    return task && task->IsRunning();
}

} // namespace Engine
