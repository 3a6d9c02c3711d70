#pragma once

#include "framework/windows/WindowView.h"

namespace Tessaly::UI::Stitch::Support {

/// The support window: a form, a mark for new messages and the way to their list.
class SupportFormView : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objMessages MEMBER _objMessages NOTIFY changed FINAL)
    /// The mark of new messages is shown, and pulses.
    Q_PROPERTY(bool indicatorShown MEMBER _indicatorShown NOTIFY changed FINAL)
    Q_PROPERTY(QString inputMessage MEMBER _inputMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString inputMail MEMBER _inputMail NOTIFY changed FINAL)
    Q_PROPERTY(QString supportEmail READ SupportEmail CONSTANT FINAL)

public:
    void Init();
    void SetNewMessagesIndicator(bool isActive);
    void EmptyInputs();

    Q_INVOKABLE void OnMessagesClick();
    /// The form has no receiver: nothing is sent.
    Q_INVOKABLE void OnSendMessageClick() { EmptyInputs(); }

signals:
    void changed();

protected:
    void OnActivated() override { Init(); }

private:
    static QString SupportEmail();

    QQuickItem* _objMessages = nullptr;
    bool _indicatorShown = false;
    QString _inputMessage;
    QString _inputMail;
};

} // namespace Tessaly::UI::Stitch::Support
