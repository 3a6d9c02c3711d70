/*
 * Holds a tab button's label, callback and clickable flag, the last being the inverse of its
 * selected state.
 */
#include "framework/tabs/Tab.h"

void Tab::Init(const QString& buttonLabel, std::function<void()> onClick, bool state)
{
    _onClick = std::move(onClick);
    if (!buttonLabel.isEmpty())
        _label = buttonLabel;
    _clickable = !state;
    emit changed();
}

void Tab::SetLelected(bool state)
{
    // Tested before the flag changes, so selecting the selected tab again is silent.
    if (_sound && state && _clickable)
        _sound->ClickSound();
    _clickable = !state;
    emit changed();
}

void Tab::Clicked()
{
    if (_onClick)
        _onClick();
}
