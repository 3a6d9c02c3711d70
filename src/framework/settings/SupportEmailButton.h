#pragma once

#include "framework/popups/ButtonClickListener.h"

namespace Tessaly::Support {

/// Makes its button open a mail that describes the device. Unlike the settings' mail it uploads no log.
class SupportEmailButton : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString supportEmail MEMBER SupportEmail NOTIFY changed FINAL)
    Q_PROPERTY(QString mailTheme MEMBER MailTheme NOTIFY changed FINAL)

public:
    void OnButtonClick() override;

    QString SupportEmail;
    QString MailTheme = "Support";

signals:
    void changed();
};

} // namespace Tessaly::Support
