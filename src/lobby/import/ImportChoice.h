#pragma once

#include <QSize>

#include <span>

namespace Tessaly::UI::Stitch {

/// What a position of the size slider means for a picture: the pattern's cells, its colours and its price.
struct ImportChoice
{
    static constexpr int ColorsMin = 8;
    static constexpr int ColorsMax = 32;
    /// The slider's limits: the side of a square pattern with as many cells.
    static constexpr int kSizeMin = 40;
    static constexpr int kSizeMax = 200;

    /// `aspect` is the picture's width over its height. The prices share the slider in equal bands; without
    /// any the import is free.
    static ImportChoice For(double size, double aspect, std::span<const int> prices);

    bool operator==(const ImportChoice&) const = default;

    QSize patternSize;
    int paletteSize = 0;
    int price = 0;
};

} // namespace Tessaly::UI::Stitch
