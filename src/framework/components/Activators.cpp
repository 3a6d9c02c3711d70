/*
 * Sets an item's visibility or lifetime from small components that act in their first frame, in
 * later frames or after a delay.
 */
#include "framework/components/Activators.h"

#include "engine/scene/Scenes.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Tessaly::Components {

void ActiveByPlatform::OnFirstFrame()
{
    // A listed platform with the flag set gives true != true, so the parent stays; an unlisted one
    // gives false != true, so it is removed.
    _removed =
        _platforms.contains(Platform::Get<Platform::IDevice>().PlatformName()) != _activateOnThisPlatforms;
}

void ActiveByPlatform::OnFrame()
{
    // Repeated in each frame, because other code may show the parent again.
    if (_removed)
        parentItem()->setVisible(false);
}

void ActiveTargetByTime::OnFirstFrame()
{
    CallLater(_activateOnTime, [this] { ActivateObject(); });
}

void ActiveTargetByTime::ActivateObject()
{
    // The target may have been destroyed during the wait, which clears the QPointer.
    if (_targetObject)
        _targetObject->setVisible(!_deactivate);
}

void Deactivator::OnFirstFrame()
{
    if (_deactiveOnStart)
        parentItem()->setVisible(false);
}

void Deactivator::OnFrame()
{
    if (_deactiveOnUpdate)
        parentItem()->setVisible(false);
}

void DontDestroy::OnFirstFrame()
{
    Engine::Scenes::KeepAcrossScenes(parentItem());
}

} // namespace Tessaly::Components
