#pragma once

#include "backend/support/SupportMessageViews.h"

namespace Tessaly::UI::Stitch::Support {

/// The list of the player's support messages.
class SupportListView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the rows.
    Q_PROPERTY(QQuickItem* messageList MEMBER _messageList NOTIFY changed FINAL)
    Q_PROPERTY(Tessaly::UI::Stitch::Support::SupportOpenMessageView* selectedMessage MEMBER _selectedMessage
                   NOTIFY changed FINAL)
    Q_PROPERTY(bool noMessages READ HasNoMessages NOTIFY changed FINAL)

public:
    void InitList() { ShowMessages(ReadMessages()); }
    /// Keeps its rows when the ids are those that it shows.
    void ShowMessages(std::vector<Message> messages);
    /// Makes a message's row; null for an index outside the list.
    QQuickItem* SetMessageElement(QQuickItem* list, int index);

    Q_INVOKABLE void OnClose() { setVisible(false); }

signals:
    void changed();

protected:
    void OnActivated() override { InitList(); }

private:
    bool HasNoMessages() const { return _messages.empty(); }

    QQuickItem* _messageList = nullptr;
    SupportOpenMessageView* _selectedMessage = nullptr;
    std::vector<Message> _messages;
};

} // namespace Tessaly::UI::Stitch::Support
