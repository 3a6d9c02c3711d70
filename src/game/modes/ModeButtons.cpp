/*
 * Each button is a view of a setting kept elsewhere: a press flips it through Switch, and SetBtn
 * then copies what IsOn reports into the state that QML binds to. SetBtn also runs on activation
 * and on every frame, so a change made elsewhere shows up too.
 */
#include "game/modes/ModeButtons.h"

#include "backend/boot/GLOBAL.h"
#include "game/rules/StitchController.h"

#include <QCoreApplication>

using Tessaly::Stitch::StitchController;

namespace {

/// A notice that is asked for again within this time is not started again.
constexpr double kNoticeSeconds = 0.5;

} // namespace

void ModeButton::ChangeState()
{
    Switch(!IsOn());
    SetBtn();
}

void ModeButton::SetBtn()
{
    // The new state is stored before the signal, so a handler already reads it.
    if (std::exchange(_btnState, IsOn()) != IsOn())
        emit btnStateChanged();
}

bool EasyModeBtn::IsOn() const
{
    // With no controller the mode reads as off and a press changes nothing.
    return StitchController::Instance && StitchController::Instance->EasyMode();
}

void EasyModeBtn::Switch(bool on)
{
    if (StitchController::Instance)
        StitchController::Instance->SetEasyMode(on);
}

bool HoldToDrawBTN::IsOn() const
{
    return GLOBAL::OneHand();
}

void HoldToDrawBTN::Switch(bool on)
{
    GLOBAL::SetOneHand(on);
}

bool RestrictedModeBTN::IsOn() const
{
    return GLOBAL::Restricted();
}

void RestrictedModeBTN::Switch(bool on)
{
    GLOBAL::SetRestricted(on);
    // Asks IsOn() again, so the notice names the mode now in force.
    ShowInfoField(IsOn() ? QT_TRANSLATE_NOOP("Terms", "ON") : QT_TRANSLATE_NOOP("Terms", "OFF"));
}

void RestrictedModeBTN::ShowInfoField(const QString& mode)
{
    if (!mode.isEmpty()) {
        _restrictedText = QCoreApplication::translate("Terms", "Block area ") +
                          QCoreApplication::translate("Terms", qUtf8Printable(mode));
        emit restrictedTextChanged();
    }
    // A second request within the half second still changes the text, but does not restart the
    // notice.
    if (std::exchange(_show, true))
        return;
    emit noticeRequested();
    CallLater(kNoticeSeconds, [this] { _show = false; });
}
