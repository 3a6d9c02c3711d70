#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

/// Work that is spread over frames: a coroutine that awaits NextFrame, Seconds, RealSeconds, Until or
/// another Routine. Behaviour::StartRoutine runs it. Take parameters by value, since a reference would
/// not outlive the first wait; for the same reason a routine must not be a lambda that captures.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::function<bool()> mayResume;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait, if the current one is over. True once the routine has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle caller);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine awaits: a condition that is tested at once and then once a frame.
class [[nodiscard]] Wait
{
public:
    explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

    bool await_ready() { return _isOver(); }
    void await_suspend(Routine::Handle routine) { routine.promise().mayResume = std::move(_isOver); }
    void await_resume() {}

private:
    std::function<bool()> _isOver;
};

Wait Frames(int count);
Wait NextFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double realSeconds);

template <class Condition>
Wait Until(Condition condition)
{
    // GCC 12 destroys the captures of a lambda in a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture the routine's variables by reference");
    return Wait(condition);
}

} // namespace Engine
