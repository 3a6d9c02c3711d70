#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
void OnRunEnd(std::function<void()> reset);
}

/// Returns every PerRun value to its initial state, the one used last first.
void EndRun();

/// A static value that lasts for one run of the game, so that a process can run the game more than once.
/// It is made on first use, which must be on the main thread.
template <class T>
class PerRun
{
public:
    PerRun() : _make([] { return std::make_unique<T>(); }) {}
    explicit PerRun(T initial)
        : _make([initial = std::move(initial)] { return std::make_unique<T>(initial); })
    {
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*()
    {
        if (!_value) {
            _value = _make();
            Detail::OnRunEnd([this] { _value.reset(); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerRun& operator=(T value)
    {
        **this = std::move(value);
        return *this;
    }

private:
    std::function<std::unique_ptr<T>()> _make;
    std::unique_ptr<T> _value;
};

} // namespace Engine
