/*
 * Adds an animation and a promotion check to opening and closing a tab.
 */
#include "lobby/tabs/LobbyTabOpener.h"

#include "economy/promos/PromoManager.h"

namespace Tessaly::Stitch::UI {

void LobbyTabOpener::SetActive(bool state, std::function<void()> callback)
{
    // Closing waits: the base tab closes, and gets the callback, only when the animated opener
    // reports back. Opening starts both at once.
    if (_animatedOpener && !state) {
        _animatedOpener->SetActive(false, [this, callback] { TabOpener::SetActive(false, callback); });
    } else {
        if (_animatedOpener)
            _animatedOpener->SetActive(true, {});
        TabOpener::SetActive(state, std::move(callback));
    }
    if (ShowAds)
        PromoManager::CheckPlacement(AdsLocations::ImportPattern);
}

} // namespace Tessaly::Stitch::UI
