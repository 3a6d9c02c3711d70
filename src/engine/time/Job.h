#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

namespace Detail {
/// Runs the work on the thread pool, reports what it throws, and then runs `finish` there.
void RunOnWorker(std::function<void()> work, std::function<void()> finish);
} // namespace Detail

/// A computation on a worker thread, polled by the main thread. The work owns its input, so dropping
/// the job simply discards the result.
template <class Result>
class Job
{
public:
    explicit Job(std::function<Result()> work)
    {
        Detail::RunOnWorker([state = _state, work = std::move(work)] { state->result = work(); },
                            [state = _state] { state->done = true; });
    }

    bool IsDone() const { return _state->done; }
    /// The result of a job that is done; nothing when the work threw.
    std::optional<Result> Take() { return std::move(_state->result); }

private:
    struct State
    {
        std::optional<Result> result;
        std::atomic<bool> done = false;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
