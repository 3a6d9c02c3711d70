/*
 * Carries one popup from shown to destroyed. Show and Close flip the flags that the template
 * animates by, and the signals tell the owner what happened. When `animated` is set, Close leaves
 * the item alive until the template calls DestroyPopup.
 */
#include "framework/popups/Popup.h"

#include "engine/core/Console.h"
#include "framework/popups/PopupOverlay.h"

namespace Tessaly::Popups {

void Popup::Show(const QVariantList& optionalParams)
{
    // Kept because the manager passes these same parameters again when the popup above this one
    // closes.
    BakedOptionalParams = optionalParams;
    Engine::Console::Info("Popup Show : " + PopupID);
    setVisible(true);
    _isShowing = true;
    Animate(true);
    emit PopupOpenedEvent(this);
}

void Popup::Close()
{
    // A second Close while the popup animates out ends here, so PopupClosedEvent is not sent
    // twice.
    if (!std::exchange(_isShowing, false)) {
        Engine::Console::Warning("Popup Close > already hided " + PopupID);
        return;
    }
    // Announced first, so that the manager can tell a closed popup from one destroyed behind its back.
    emit PopupClosedEvent(this);
    if (_animated)
        Animate(false);
    else
        DestroyPopup();
    Engine::Console::Info("Popup closed : " + PopupID);
}

void Popup::CloseForced()
{
    _isShowing = false;
    emit PopupClosedEvent(this);
    DestroyPopup();
}

void Popup::Hide()
{
    setVisible(false);
    _isShowing = false;
    Engine::Console::Info("Popup hided : " + PopupID);
}

void Popup::DestroyPopup()
{
    Engine::Destroy(this);
}

void Popup::BackgroundClick()
{
    if (CloseByBackgroundClick)
        Close();
}

bool Popup::OnBackKey()
{
    if (!_isShowing)
        return false;
    if (CloseByBackButton)
        Close();
    // True even when the popup refuses to close by the key.
    return true;
}

void Popup::OnCreated()
{
    connect(PopupOverlay::Events(), &PopupOverlayEvents::OnClick, this, &Popup::BackgroundClick);
}

void Popup::OnDestroyed()
{
    PopupOverlay::Events()->disconnect(this);
    emit PopupDestroyedEvent();
}

void Popup::Animate(bool isShow)
{
    _isShow = isShow;
    _closing = !isShow;
    emit isShowChanged();
}

} // namespace Tessaly::Popups
