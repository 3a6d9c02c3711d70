/*
 * Raises LobbyTabView::TabClosed when the animation time reaches 1, which lets AnimateSwitch
 * continue.
 */
#include "lobby/tabs/LobbyStoreOutBehaviour.h"

#include "lobby/tabs/LobbyTabView.h"

namespace Tessaly::Stitch::UI {

void LobbyStoreOutBehaviour::OnFrame()
{
    if (_normalizedTime >= 1)
        LobbyTabView::TabClosed = true;
}

} // namespace Tessaly::Stitch::UI
