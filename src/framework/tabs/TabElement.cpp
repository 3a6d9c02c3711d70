/*
 * Switches an item's visibility and its button's enabled state in opposite directions; Activate
 * and Deactivate skip a state that already holds.
 */
#include "framework/tabs/TabElement.h"

void TabElement::SetState(bool state)
{
    _isActive = state;
    if (_mainButton)
        _mainButton->setEnabled(!state);
    if (_mainObject)
        _mainObject->setVisible(state);
}

void TabElement::Activate()
{
    if (!_isActive)
        SetState(true);
}

void TabElement::Deactivate()
{
    if (_isActive)
        SetState(false);
}
