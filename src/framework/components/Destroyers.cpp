/*
 * Ends the life of a parent item, by a timer or by its distance from the canvas centre. Both paths
 * finish in DestroyParent, which either recycles the item or destroys it.
 */
#include "framework/components/Destroyers.h"

#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "framework/components/CountDown.h"
#include "framework/pools/SpawningPool.h"

using Tessaly::ObjectPool::ObjectPoolExtensions;

namespace Tessaly::Components {

void Destroyer::DestroyParent()
{
    // Listeners are told first, while the item is still in place.
    emit destroyEvent(parentItem());
    if (_isRecycle)
        ObjectPoolExtensions::Recycle(parentItem());
    else
        Engine::Destroy(parentItem());
}

void DestroyByTime::OnFrame()
{
    // A lifetime of 0 or less ends the item in its first frame.
    if (_timer > 0 && !CountDown(_timer, Engine::Time::Delta()))
        return;
    // The effect goes first, since it needs the item's own parent and position.
    if (!_destroyEffect.isEmpty())
        ObjectPoolExtensions::Spawn(Engine::Template::Find(_destroyEffect), parentItem()->parentItem(),
                                    parentItem()->position());
    DestroyParent();
}

Engine::Routine DestroyByCameraDistance::CheckDistance()
{
    const QQuickItem* canvas = Engine::Stage::Instance().Canvas();
    // Waiting comes before measuring, so a newly activated item has at least one interval to come
    // within range.
    do {
        co_await Engine::NextFrame();
        co_await Engine::RealSeconds(_checkInterval);
    } while (QLineF(parentItem()->mapToItem(canvas, {}), canvas->boundingRect().center()).length() <=
             _distance);
    DestroyParent();
}

} // namespace Tessaly::Components
