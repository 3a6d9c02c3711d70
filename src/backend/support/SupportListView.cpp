/*
 * Builds one row per support message and opens a message in full when its row asks for it.
 * Activation reads the messages, and the rows are rebuilt only if the sequence of ids differs.
 */
#include "backend/support/SupportListView.h"

#include "backend/content/AssetProvider.h"

namespace Tessaly::UI::Stitch::Support {

void SupportListView::ShowMessages(std::vector<Message> messages)
{
    // Order counts: ids 1, 2 against 2, 1 rebuild the rows, while a new text under an old id does
    // not.
    if (std::ranges::equal(messages, _messages, {}, &Message::Id, &Message::Id))
        return;
    _messages = std::move(messages);
    emit changed();
    if (!_messageList)
        return;
    for (QQuickItem* row : _messageList->childItems())
        Engine::Destroy(row);
    for (int index = 0; index < std::ssize(_messages); ++index)
        SetMessageElement(_messageList, index);
}

QQuickItem* SupportListView::SetMessageElement(QQuickItem* list, int index)
{
    if (index < 0 || index >= std::ssize(_messages))
        return nullptr;
    QQuickItem* row = AssetProvider::GetPrefab("Message").Instantiate(list);
    if (auto* view = qobject_cast<SupportMessageView*>(row)) {
        const Message& message = _messages[index];
        // The message is captured by value, so the row does not depend on _messages staying
        // unchanged.
        const auto open = [this, message] {
            if (_selectedMessage)
                _selectedMessage->SetMessage(message);
        };
        view->InitElement(message, Engine::Guarded(this, open), {});
    }
    return row;
}

} // namespace Tessaly::UI::Stitch::Support
