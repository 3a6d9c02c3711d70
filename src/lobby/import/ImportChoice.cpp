#include "lobby/import/ImportChoice.h"

#include <algorithm>
#include <cmath>

namespace Tessaly::UI::Stitch {
namespace {

int Cells(double side)
{
    return std::max(1, static_cast<int>(std::lrint(side)));
}

} // namespace

ImportChoice ImportChoice::For(double size, double aspect, std::span<const int> prices)
{
    // Which of so many equal bands the slider stands in; its right end lies just past the last.
    const auto band = [size](int bands) {
        return static_cast<int>(std::floor((size - kSizeMin) * bands / (kSizeMax - kSizeMin)));
    };
    const auto priceCount = static_cast<int>(prices.size());
    const double stretch = std::sqrt(1 / aspect);
    return {.patternSize = {Cells(size / stretch), Cells(size * stretch)},
            .paletteSize = ColorsMin + band(ColorsMax - ColorsMin),
            .price = prices.empty() ? 0 : prices[std::clamp(band(priceCount), 0, priceCount - 1)]};
}

} // namespace Tessaly::UI::Stitch
