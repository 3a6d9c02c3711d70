/*
 * Turns a click into a call on the PopupManager, looked up in the ServiceLocator at each click.
 * While none is bound, the click does nothing.
 */
#include "framework/popups/PopupButtons.h"

#include "framework/popups/PopupManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Popups {

void ButtonOpenPopup::OnButtonClick()
{
    if (auto* manager = ServiceLocator::Get<PopupManager>())
        manager->ShowPopup(_popupID, _popupShowType,
                           _customParameter.isEmpty() ? QVariantList() : QVariantList{_customParameter});
}

void ButtonCloseCurrent::OnButtonClick()
{
    if (auto* manager = ServiceLocator::Get<PopupManager>())
        manager->CloseCurrentPopup();
}

} // namespace Tessaly::Popups
