/*
 * Records the open state, applies it to the tab's item if it controls that, and runs the callback
 * after the signal.
 */
#include "framework/tabs/TabOpener.h"

namespace Tessaly::UI {

void TabOpener::SetActive(bool state, std::function<void()> callback)
{
    if (ObjTab && ControlTab)
        ObjTab->setVisible(state);
    _open = state;
    emit openerChanged();
    if (callback)
        callback();
}

} // namespace Tessaly::UI
