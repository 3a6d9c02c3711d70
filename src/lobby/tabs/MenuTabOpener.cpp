/*
 * Shows a tab at once and leaves hiding it to the fade's end action.
 */
#include "lobby/tabs/MenuTabOpener.h"

namespace Tessaly::Stitch::UI {

void MenuTabOpener::SetActive(bool state, const std::function<void()>& callback)
{
    Interrupt();
    if (!state && _animationEnd)
        _animationEnd->EndAction = [this, callback] { Show(false, callback); };
    else
        Show(state, callback);
    // Set after the end action, so that the action is in place when the fade, which follows this
    // flag, starts.
    _activate = state;
    emit changed();
}

void MenuTabOpener::Interrupt()
{
    if (_animationEnd)
        _animationEnd->EndAction = {};
}

void MenuTabOpener::Show(bool shown, const std::function<void()>& callback)
{
    if (_objTab)
        _objTab->setVisible(shown);
    _shown = shown;
    emit changed();
    if (callback)
        callback();
}

} // namespace Tessaly::Stitch::UI
