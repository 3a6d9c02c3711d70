/*
 * Fills the message row and the full view, and passes a row's clicks to the actions it was given.
 */
#include "backend/support/SupportMessageViews.h"

namespace Tessaly::UI::Stitch::Support {

void SupportMessageView::InitElement(const Message& message, std::function<void()> readMoreAction,
                                     std::function<void()> removeAction)
{
    _message = message;
    _readMoreAction = std::move(readMoreAction);
    _removeAction = std::move(removeAction);
    emit changed();
}

void SupportMessageView::OnClickReadMore() const
{
    // Calling an empty std::function throws, so a row without an action must ignore the click.
    if (_readMoreAction)
        _readMoreAction();
}

void SupportMessageView::OnCloseClick() const
{
    if (_removeAction)
        _removeAction();
}

void SupportOpenMessageView::SetMessage(const Message& message)
{
    _body = message.Body;
    _date = message.Date;
    // The texts are in place before the view appears.
    emit changed();
    setVisible(true);
}

} // namespace Tessaly::UI::Stitch::Support
