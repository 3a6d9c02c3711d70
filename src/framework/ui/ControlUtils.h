#pragma once

#include <QPointF>

class QQuickItem;

/// What lies under a point of the window. A raycaster is the root of the items that are searched. An item
/// is hit when it is visible, enabled, not clipped away there, and takes pointer input.
namespace Tessaly::UI::ControlUtils {

/// The stage's canvas, which serves every item.
QQuickItem* FindRaycaster(const QQuickItem* target);

bool RaycastHit(QQuickItem* raycaster, QPointF screenPosition);

/// Whether the target is hit or, with `onlyFirst`, is the frontmost hit. It need not take input itself.
bool RaycastHitObject(QQuickItem* raycaster, const QQuickItem* targetObject, QPointF screenPosition,
                      bool onlyFirst);

} // namespace Tessaly::UI::ControlUtils
