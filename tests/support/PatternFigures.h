// The figures that tell a pattern worth stitching from a speckled one.
#pragma once

#include "game/records/PatternData.h"

#include <cmath>
#include <vector>

/// How cleanly a pattern stitches: speckle, near-equal colours and colours of a few cells.
struct PatternFigures
{
    int kept = 0;
    double isolated = 0;  // the percentage of cells that no cell of their colour touches
    double closest = 1e9; // the least distance between two palette colours, in RGB units
    int nearest[2] = {};  // those two colours' indices
    int rarest = 0;       // the index of the colour with the fewest cells
    int rarestCells = 0;

    static PatternFigures Of(const PatternData& data);
};

inline PatternFigures PatternFigures::Of(const PatternData& data)
{
    PatternFigures figures{.kept = static_cast<int>(data.Palette.size())};
    std::vector<int> counts(data.Palette.size());
    int isolated = 0;
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            const int color = data.GetPixel(x, y);
            ++counts[color];
            const auto same = [&](int dx, int dy) {
                return data.Contains({x + dx, y + dy}) && data.GetPixel(x + dx, y + dy) == color;
            };
            isolated += !(same(1, 0) || same(-1, 0) || same(0, 1) || same(0, -1));
        }
    }
    figures.isolated = data.Pixels.empty() ? 0 : 100.0 * isolated / static_cast<double>(data.Pixels.size());
    for (int i = 0; i < figures.kept; ++i) {
        if (counts[i] < counts[figures.rarest])
            figures.rarest = i;
        for (int j = i + 1; j < figures.kept; ++j) {
            const Engine::Color32 a = data.Palette[i];
            const Engine::Color32 b = data.Palette[j];
            if (const double distance = std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
                distance < figures.closest) {
                figures.closest = distance;
                figures.nearest[0] = i;
                figures.nearest[1] = j;
            }
        }
    }
    figures.rarestCells = counts.empty() ? 0 : counts[figures.rarest];
    return figures;
}
