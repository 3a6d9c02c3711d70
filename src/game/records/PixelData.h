#pragma once

#include <QPoint>

#include <vector>

/// In place of a palette index: a cell with no stitch, or no colour selected.
inline constexpr int kNoColor = -1;

/// One changed cell, the unit of every stitching event. Cells count upward from the bottom row.
struct PixelData
{
    /// x + y * width.
    int Id = 0;
    QPoint MapPosition;
    int ColorId = 0;

    bool operator==(const PixelData&) const = default;
};

using PixelList = std::vector<PixelData>;
