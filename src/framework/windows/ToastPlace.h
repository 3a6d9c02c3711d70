#pragma once

#include <QRectF>

class QQuickItem;

/// Where a toast stands: over no control that a finger can reach there and, where it can, across no window's
/// card. Rectangles are in the coordinates of the root.
namespace ToastPlace {

/// The top for the toast at its place. It keeps the place while that covers no control and no window's card;
/// otherwise it takes the top nearest the wanted one that covers neither, within the room, or else the one
/// that covers the least of the controls and then of the cards.
double FindTop(QQuickItem* root, const QRectF& place, double wantedTop, const QRectF& room);

} // namespace ToastPlace
