#pragma once

#include "engine/graphics/Color32.h"
#include "game/records/PixelData.h"

#include <memory>
#include <vector>

/// One pattern's picture as data. It never changes once it is built, so workers may read it.
struct PatternData
{
    PatternData() = default;
    PatternData(std::vector<int> pixels, std::vector<Engine::Color32> palette, int width, int height);

    std::vector<Engine::Color32> Palette;
    int Width = 0;
    int Height = 0;
    /// The palette index of each cell, or kNoColor; row after row from the bottom.
    std::vector<int> Pixels;

    int GetPixel(int x, int y) const { return Pixels[x + y * Width]; }
    bool Contains(QPoint cell) const;
    /// The cell of that index with a colour to put there.
    PixelData CellAt(int id, int colorId) const { return {id, {id % Width, id / Width}, colorId}; }

    /// Whether the size, the cells and the palette agree with one another.
    bool IsConsistent() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Palette", self.Palette);
        field("Width", self.Width);
        field("Height", self.Height);
        field("Pixels", self.Pixels);
    }
};

using PatternDataPtr = std::shared_ptr<PatternData>;
