/*
 * Publishes the wanted state for the template to animate, and leaves the callback with
 * AnimationEnd to run later.
 */
#include "framework/tabs/AnimatedOpener.h"

namespace Tessaly::UI {

void AnimatedOpener::SetActive(bool state, std::function<void()> callback)
{
    if (_animationEnd)
        _animationEnd->EndAction = std::move(callback);
    else if (callback)
        callback();
    // Without an AnimationEnd the callback has already run, before this change.
    _state = state;
    emit openerChanged();
}

void AnimatedOpener::Interrupt()
{
    if (_animationEnd)
        _animationEnd->EndAction = {};
}

void AnimatedOpener::OnActivated()
{
    if (_appearOnEnable)
        SetActive(true, {});
}

} // namespace Tessaly::UI
