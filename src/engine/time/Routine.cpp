/*
 * Resumes coroutines step by step: a wait leaves its condition in the promise, and Step resumes
 * the coroutine once that condition holds.
 */
#include "engine/time/Routine.h"

#include "engine/core/Console.h"
#include "engine/time/Time.h"

#include <exception>

namespace Engine {

void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Console::Error(QString("A routine failed: ") + error.what());
    }
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

bool Routine::Step()
{
    std::function<bool()>& mayResume = _handle.promise().mayResume;
    if (!_handle.done() && (!mayResume || mayResume())) {
        // Cleared before resuming, because the body may set the condition of its next wait.
        mayResume = nullptr;
        _handle.resume();
    }
    return _handle.done();
}

void Routine::await_suspend(Handle caller)
{
    // Stepping the caller thus steps this routine, and the caller resumes in the same step in
    // which this one ends.
    caller.promise().mayResume = [this] { return Step(); };
}

Wait Frames(int count)
{
    return Wait([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; });
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Seconds(double gameSeconds)
{
    return Wait([end = Time::Now() + gameSeconds] { return Time::Now() >= end; });
}

Wait RealSeconds(double realSeconds)
{
    return Wait([end = Time::RealNow() + realSeconds] { return Time::RealNow() >= end; });
}

} // namespace Engine
