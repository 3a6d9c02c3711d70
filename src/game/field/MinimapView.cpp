/*
 * Gives the minimap the board's proportions and, at the end of each frame, fits its frame to the
 * part on screen.
 */
#include "game/field/MinimapView.h"

namespace Tessaly::Stitch::UI {

void MinimapView::Toggle()
{
    // Visibility changes first, because Init does nothing while the item is hidden.
    setVisible(!isVisible());
    Init();
}

void MinimapView::Init()
{
    if (!isVisible() || _zoomAndMove->SizeInCells().isEmpty())
        return;
    setSize(QSizeF(_zoomAndMove->SizeInCells()).scaled(_baseSize, Qt::KeepAspectRatio));
    ApplyScreen();
}

void MinimapView::ApplyScreen()
{
    const QRectF board = _zoomAndMove->BoardRect();
    if (board.isEmpty())
        return;
    const QRectF shown = board.intersected(_zoomAndMove->Camera().Area()).translated(-board.topLeft());
    // One factor serves both axes, as Init kept the proportions: a minimap 100 wide for a board
    // 2000 wide shows a view of 400 as 20.
    const double reduction = width() / board.width();
    const QRectF frame(shown.topLeft() * reduction, shown.size() * reduction);
    if (std::exchange(_screenRect, frame) != frame)
        emit changed();
}

} // namespace Tessaly::Stitch::UI
