#pragma once

#include <atomic>

namespace Engine {

/// Held for as long as something is under way outside the frame loop, such as a worker job or a request.
/// Whoever drives virtual time waits for these, so that the clock does not outrun them.
class PendingWork
{
public:
    PendingWork() { ++_count; }
    PendingWork(const PendingWork&) { ++_count; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --_count; }

    static bool Any() { return _count > 0; }

private:
    inline static std::atomic<int> _count = 0;
};

} // namespace Engine
