/*
 * Declares the two views of a support message: a row that offers actions, and a panel with the
 * whole text. The row knows nothing of the list or the panel; whoever creates it hands in the
 * actions to run. Both views keep their own copies of what they show and report new content
 * through a single signal.
 */
#pragma once

#include "backend/support/Message.h"
#include "engine/scene/Behaviour.h"

namespace Tessaly::UI::Stitch::Support {

/// One message as a row of the list.
class SupportMessageView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY changed FINAL)
    Q_PROPERTY(QString body READ Body NOTIFY changed FINAL)
    Q_PROPERTY(QString date READ Date NOTIFY changed FINAL)
    Q_PROPERTY(bool removable READ IsRemovable NOTIFY changed FINAL)

public:
    // Must be called before the row has anything to show; until then its texts are empty and its
    // clicks do nothing.
    void InitElement(const Message& message, std::function<void()> readMoreAction,
                     std::function<void()> removeAction);

    Q_INVOKABLE void OnClickReadMore() const;
    Q_INVOKABLE void OnCloseClick() const;

signals:
    // All four properties share this signal, so one emission refreshes the whole row.
    void changed();

private:
    QString Title() const { return _message.Title; }
    QString Body() const { return _message.Body; }
    QString Date() const { return _message.Date; }
    // A message can be removed only once it has been read.
    bool IsRemovable() const { return _message.Read; }

    Message _message;
    std::function<void()> _readMoreAction;
    std::function<void()> _removeAction;
};

/// One message in full.
class SupportOpenMessageView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString body MEMBER _body NOTIFY changed FINAL)
    Q_PROPERTY(QString date MEMBER _date NOTIFY changed FINAL)

public:
    void SetMessage(const Message& message);
    Q_INVOKABLE void OnClose() { setVisible(false); }

signals:
    void changed();

private:
    QString _body;
    QString _date;
};

} // namespace Tessaly::UI::Stitch::Support
