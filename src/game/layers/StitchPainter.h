#pragma once

#include <QImage>

/// Paints one cell of embroidery, `size` pixels square: two strands crossed over woven cloth with a hole at
/// each corner. The channels are those of BoardTiles::stitch.
QImage PaintStitch(int size);
