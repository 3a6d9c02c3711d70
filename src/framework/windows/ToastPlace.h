#pragma once

#include <QRectF>

class QQuickItem;

/// Where a toast stands: over no control that a finger can reach there. Rectangles are in the coordinates of
/// the root.
namespace ToastPlace {

/// The top for the toast at its place. It keeps the place while that covers no control; otherwise it takes
/// the top nearest the wanted one that covers none, within the room, or else the one that covers the least.
double FindTop(QQuickItem* root, const QRectF& place, double wantedTop, const QRectF& room);

} // namespace ToastPlace
