#pragma once

#include "game/records/PatternData.h"

/// The sets of cells that the game stitches for the player, each cell with its right colour.
namespace Tessaly::Stitch::CellShapes {

/// The coloured cells of a disc, as far as it lies on the board.
PixelList Disc(const PatternData& data, QPoint centre, int diameter);

/// Every coloured cell but the first.
PixelList AllButFirst(const PatternData& data);

/// Every coloured cell but those that the tutorial leaves for the player.
PixelList TutorialFill(const PatternData& data);

} // namespace Tessaly::Stitch::CellShapes
