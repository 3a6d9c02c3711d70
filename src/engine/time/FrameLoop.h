#pragma once

#include "engine/time/Task.h"

#include <QElapsedTimer>
#include <QTimer>

#include <vector>

namespace Engine {

class Behaviour;

/// Runs the game one frame at a time: input, first frames, frames, tasks, frame ends, and last the scene
/// change and the deletion of what was destroyed. It draws nothing; Qt redraws what has changed.
class FrameLoop
{
public:
    FrameLoop();
    static FrameLoop& Instance();

    /// Steps by the wall clock from now on. Tests call Step instead.
    void Start();
    void Step(double realSeconds);

    int TargetFrameRate() const { return _targetFrameRate; }
    /// A rate of 0 or less means the default.
    void SetTargetFrameRate(int rate);

    /// Runs the routine's first step now and the others in later frames.
    void Run(const std::shared_ptr<Task>& task);

    void AnnouncePause(bool paused);

private:
    friend class Behaviour;

    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);
    void ForEachActive(const std::function<void(Behaviour&)>& visit);

    // In order of activation. An entry is nulled rather than erased, so that a walk is not disturbed.
    std::vector<Behaviour*> _active;
    std::vector<std::shared_ptr<Task>> _tasks;
    int _targetFrameRate = 0;
    QTimer _timer;
    QElapsedTimer _sinceLastFrame;
};

} // namespace Engine
