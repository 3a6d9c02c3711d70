/*
 * Drives the game from a repeating timer, whose timeout measures the time since the last frame and
 * passes it to Step. Step advances the clocks before it calls any behaviour or task, so that they
 * see the new frame's time. Behaviours enter and leave through Add and Remove, even during a walk
 * over them.
 */
#include "engine/time/FrameLoop.h"

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr int kDefaultFrameRate = 60;

PerRun<FrameLoop> instance;

} // namespace

FrameLoop::FrameLoop()
{
    SetTargetFrameRate(kDefaultFrameRate);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] {
        const std::chrono::duration<double> elapsed =
            std::chrono::nanoseconds(_sinceLastFrame.nsecsElapsed());
        // Restarted before the step, so that the time the step itself takes counts towards the
        // next frame.
        _sinceLastFrame.start();
        Step(elapsed.count());
    });
}

FrameLoop& FrameLoop::Instance()
{
    return *instance;
}

void FrameLoop::Start()
{
    _sinceLastFrame.start();
    _timer.start();
}

void FrameLoop::Step(double realSeconds)
{
    Time::Advance(realSeconds);
    Input::Instance().BeginFrame();

    ForEachActive([](Behaviour& behaviour) {
        if (!std::exchange(behaviour._started, true))
            behaviour.OnFirstFrame();
    });
    ForEachActive([](Behaviour& behaviour) {
        // A behaviour activated during the first-frame walk has not started yet and is left for
        // the next step.
        if (behaviour._started)
            behaviour.OnFrame();
    });
    // Walks a copy, since a task may call Run, which appends to the list.
    for (const std::shared_ptr<Task>& task : std::vector(_tasks))
        task->Step();
    ForEachActive([](Behaviour& behaviour) {
        if (behaviour._started)
            behaviour.OnFrameEnd();
    });

    Scenes::Instance().ActivateLoadedScene();
    DeleteDestroyed();
    std::erase(_active, nullptr);
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void FrameLoop::SetTargetFrameRate(int rate)
{
    _targetFrameRate = rate > 0 ? rate : kDefaultFrameRate;
    _timer.setInterval(1000 / _targetFrameRate);
}

void FrameLoop::Run(const std::shared_ptr<Task>& task)
{
    _tasks.push_back(task);
    task->Step();
}

void FrameLoop::AnnouncePause(bool paused)
{
    // Start resets the clock, so the pause does not count as one long frame; a loop that was never
    // started gets no timer here.
    if (paused)
        _timer.stop();
    else if (_sinceLastFrame.isValid())
        Start();
    ForEachActive([paused](Behaviour& behaviour) { behaviour.OnAppPaused(paused); });
}

void FrameLoop::Add(Behaviour* behaviour)
{
    _active.push_back(behaviour);
}

void FrameLoop::Remove(Behaviour* behaviour)
{
    std::ranges::replace(_active, behaviour, nullptr);
}

void FrameLoop::ForEachActive(const std::function<void(Behaviour&)>& visit)
{
    // Behaviours that become active during the walk wait for the next one.
    const std::size_t count = _active.size();
    // By index, as a visit may append and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        if (_active[i])
            visit(*_active[i]);
    }
}

} // namespace Engine
