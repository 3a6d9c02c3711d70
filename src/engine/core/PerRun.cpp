#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void Detail::OnRunEnd(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void EndRun()
{
    // A destructor may touch a value that is already gone, which makes it anew: go on until none is left.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

} // namespace Engine
