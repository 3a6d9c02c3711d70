#pragma once

#include "game/records/PatternData.h"

#include <memory>
#include <vector>

/// The player's work on one pattern.
struct ProgressData
{
    ProgressData() = default;
    /// With every cell empty.
    ProgressData(int width, int height);

    /// What was stitched into each cell, right or wrong, or kNoColor; indexed like PatternData::Pixels.
    std::vector<int> pixels;
    int Width = 0;
    int Height = 0;
    /// Always empty: shielded colours are kept by the backend.
    std::vector<int> safeColors;
    int percents = 0;

    int Map(int x, int y) const { return pixels[x + y * Width]; }

    /// Whether the size and the cells agree with one another.
    bool IsConsistent() const;
    /// Whether it can be work on that pattern: the same size, and only colours of its palette.
    bool Fits(const PatternData& data) const;

    static void Fields(auto& self, auto&& field)
    {
        field("pixels", self.pixels);
        field("Width", self.Width);
        field("Height", self.Height);
        field("safeColors", self.safeColors);
        field("percents", self.percents);
    }
};

using ProgressDataPtr = std::shared_ptr<ProgressData>;
