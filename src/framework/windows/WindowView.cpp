/*
 * Copies a request into the properties the window shows, then runs one of its two actions before
 * asking PopUpManager to close. The back key takes the same path as Close.
 */
#include "framework/windows/WindowView.h"

#include "framework/windows/PopUpManager.h"

void WindowView::SetData(const CallObject& request)
{
    data = request;
    _messageText = request.text;
    _canDecline = static_cast<bool>(request.cancel);
    // A priority beyond the list keeps the present picture: with two pictures, priority 2 changes
    // nothing.
    _topArt = _topColrs.value(request.priority, _topArt);
    _destructive = request.data.metaType() == QMetaType::fromType<DestructiveConfirm>();
    _confirmText = _destructive ? request.data.value<DestructiveConfirm>().confirmText : QString();
    emit requestChanged();
}

void WindowView::Confirm()
{
    CloseAfter(data ? data->success : nullptr);
}

void WindowView::Close()
{
    // Without a request this does nothing, while Confirm still closes the window.
    if (data)
        CloseAfter(data->cancel ? data->cancel : data->success);
}

bool WindowView::OnBackKey()
{
    Close();
    return true;
}

void WindowView::CloseAfter(const std::function<void()>& action)
{
    // Once this window is closed, even by the action itself, closing again would take the next one unseen.
    if (action && !IsLeaving())
        action();
    if (!IsLeaving())
        PopUpManager::Close();
}
