#pragma once

#include "Row.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

/// Clocks and statistics for the rows. Prefer a CPU clock, which other programs hardly disturb.
namespace Bench {

enum class Clock : clockid_t {
    Wall = CLOCK_MONOTONIC,
    /// Of all the game's threads together.
    ProcessCpu = CLOCK_PROCESS_CPUTIME_ID,
    ThreadCpu = CLOCK_THREAD_CPUTIME_ID,
};

inline double Milliseconds(Clock clock)
{
    timespec now{};
    clock_gettime(static_cast<clockid_t>(clock), &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How long the work takes.
inline double Milliseconds(Clock clock, const std::function<void()>& work)
{
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

/// The sample that this percentage of them does not exceed.
inline double Percentile(std::vector<double> samples, int percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

/// The least of each of two costs, measured in turns so that both meet the same disturbances.
inline Result BestOf(int rounds, const std::function<double()>& figure, const std::function<double()>& floor)
{
    Result best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int round = 0; round < rounds; ++round) {
        best.figure = std::min(best.figure, figure());
        best.floor = std::min(best.floor, floor());
    }
    return best;
}

} // namespace Bench
