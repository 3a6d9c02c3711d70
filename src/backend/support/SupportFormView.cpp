/*
 * Resets the support form whenever its window becomes active, and supplies its message mark, list
 * opener and support address.
 */
#include "backend/support/SupportFormView.h"

#include "backend/config/GeneralGameConfig.h"
#include "backend/support/Message.h"

namespace Tessaly::UI::Stitch::Support {

void SupportFormView::Init()
{
    // Init runs on every activation, so text typed earlier and left unsent is lost when the window
    // opens again.
    SetNewMessagesIndicator(!ReadMessages().empty());
    EmptyInputs();
}

void SupportFormView::SetNewMessagesIndicator(bool isActive)
{
    _indicatorShown = isActive;
    emit changed();
}

void SupportFormView::EmptyInputs()
{
    _inputMessage.clear();
    _inputMail.clear();
    emit changed();
}

void SupportFormView::OnMessagesClick()
{
    if (_objMessages)
        _objMessages->setVisible(true);
}

QString SupportFormView::SupportEmail()
{
    return GeneralGameConfig::Instance().Value().SupportEmail;
}

} // namespace Tessaly::UI::Stitch::Support
