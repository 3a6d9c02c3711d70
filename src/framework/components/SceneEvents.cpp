/*
 * Raises signals when a countdown runs out or when two items begin to overlap.
 */
#include "framework/components/SceneEvents.h"

#include "engine/time/Time.h"
#include "framework/components/CountDown.h"

namespace Tessaly::Components {

void InvokeByTime::OnFirstFrame()
{
    // CountDown never reports a timer that starts at 0, so that case is raised here.
    if (_timeToInvoke == 0)
        InvokeEvents();
}

void InvokeByTime::OnFrame()
{
    if (CountDown(_timeToInvoke, Engine::Time::RealDelta()))
        InvokeEvents();
}

void TriggerEvent::OnFrame()
{
    // A hidden or destroyed collider counts as outside, so showing it again over the parent raises
    // the event anew.
    const bool inside = _collider && _collider->isVisible() &&
                        parentItem()->boundingRect().intersects(
                            _collider->mapRectToItem(parentItem(), _collider->boundingRect()));
    if (!std::exchange(_inside, inside) && inside)
        emit enterEvent();
}

} // namespace Tessaly::Components
