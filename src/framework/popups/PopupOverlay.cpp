/*
 * Passes presses on the overlay to the popups through one shared events object, and keeps
 * `dimming` in step with the manager's current popup. The manager is looked up once, at the first
 * frame, so it must be bound by then.
 */
#include "framework/popups/PopupOverlay.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/popups/PopupManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Popups {
namespace {

Engine::PerRun<PopupOverlayEvents> events;

} // namespace

PopupOverlayEvents* PopupOverlay::Events()
{
    return &*events;
}

void PopupOverlay::OnPointerDown()
{
    emit Events()->OnClick();
}

void PopupOverlay::OnFirstFrame()
{
    _popupManager = ServiceLocator::Get<PopupManager>();
    if (!_popupManager)
        return;
    connect(_popupManager, &PopupManager::PopupOpenedEvent, this, &PopupOverlay::Refresh);
    connect(_popupManager, &PopupManager::PopupsAllClosedEvent, this, &PopupOverlay::Refresh);
    connect(&Engine::Scenes::Instance(), &Engine::Scenes::activeSceneChanged, this, &PopupOverlay::Refresh);
    Refresh();
}

void PopupOverlay::Refresh()
{
    // The manager sets its current popup before it sends either signal, so this reads the new
    // state.
    const Popup* current = _popupManager ? _popupManager->GetCurrentPopup() : nullptr;
    const bool dimming = current && !current->WithoutOverlay;
    if (std::exchange(_dimming, dimming) != dimming)
        emit dimmingChanged();
}

} // namespace Tessaly::Popups
