#pragma once

#include "engine/time/Routine.h"

#include <memory>
#include <optional>

namespace Engine {

/// A routine that the frame loop is running.
class Task
{
public:
    explicit Task(Routine routine) : _routine(std::move(routine)) {}

    void Step();
    /// A task that stops itself goes on until its next wait.
    void Stop();
    bool IsRunning() const { return _running; }

private:
    std::optional<Routine> _routine;
    bool _running = true;
    bool _stepping = false;
};

/// Refers to a running routine, delayed call or tween. Dropping the handle does not stop it.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : _task(task) {}

    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<Task> _task;
};

} // namespace Engine
