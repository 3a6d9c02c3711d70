#pragma once

#include <memory>
#include <numeric>
#include <vector>

/// The order in which a pattern was stitched, for its replay.
struct PatternHistory
{
    PatternHistory() = default;
    /// In cell order.
    PatternHistory(int width, int height) : cellsOrder(static_cast<std::size_t>(width) * height)
    {
        std::iota(cellsOrder.begin(), cellsOrder.end(), 0);
    }

    /// For each cell, the running number at which it was last stitched; -1 once it was cleared.
    std::vector<int> cellsOrder;
    /// The next running number.
    int counter = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("cellsOrder", self.cellsOrder);
        field("counter", self.counter);
    }
};

using PatternHistoryPtr = std::shared_ptr<PatternHistory>;
