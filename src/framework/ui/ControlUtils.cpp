/*
 * Answers whether a point on the screen falls on an item that takes input, and whether a given
 * item is the frontmost there. Both questions go through one search of the item tree, which
 * combines a test for input with a test of geometry.
 */
#include "framework/ui/ControlUtils.h"

#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"

namespace Tessaly::UI::ControlUtils {
namespace {

bool TakesPointerInput(const QQuickItem* item)
{
    // Every label accepts the left button in case it holds a link, and then lets the press through.
    if (item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText"))
        return true;
    // Pointer handlers are child objects, not items, and leave the item's accepted buttons unset,
    // so they are looked for separately.
    return std::ranges::any_of(item->children(), [](const QObject* child) {
        return child->inherits("QQuickPointerDeviceHandler") && child->property("enabled").toBool();
    });
}

bool LiesUnder(const QQuickItem* item, QPointF screenPosition)
{
    // Both getters already include the state of the parents.
    if (!item->isVisible() || !item->isEnabled())
        return false;
    for (const QQuickItem* bound = item; bound; bound = bound->parentItem()) {
        // Ancestors count only where they clip: a button scrolled out of a clipping list is not
        // hit, although its own bounds contain the point.
        if ((bound == item || bound->clip()) && !bound->contains(bound->mapFromScene(screenPosition)))
            return false;
    }
    return true;
}

QQuickItem* FirstHit(QQuickItem* raycaster, const QQuickItem* target, QPointF screenPosition)
{
    return Engine::FindFrontmost(raycaster, [&](const QQuickItem* item) {
        // The target counts even if it takes no input itself, so that it can be found in front.
        return (item == target || TakesPointerInput(item)) && LiesUnder(item, screenPosition);
    });
}

} // namespace

QQuickItem* FindRaycaster(const QQuickItem* /*target*/)
{
    return Engine::Stage::Instance().Canvas();
}

bool RaycastHit(QQuickItem* raycaster, QPointF screenPosition)
{
    return FirstHit(raycaster, nullptr, screenPosition) != nullptr;
}

bool RaycastHitObject(QQuickItem* raycaster, const QQuickItem* targetObject, QPointF screenPosition,
                      bool onlyFirst)
{
    if (!raycaster || !targetObject || !LiesUnder(targetObject, screenPosition))
        return false;
    // Without onlyFirst, lying under the point is enough, even if another item covers the target.
    return !onlyFirst || FirstHit(raycaster, targetObject, screenPosition) == targetObject;
}

} // namespace Tessaly::UI::ControlUtils
