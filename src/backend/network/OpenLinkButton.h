#pragma once

#include "framework/popups/ButtonClickListener.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

namespace Tessaly::Network {

/// Makes its button open an address.
class OpenLinkButton : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url NOTIFY urlChanged FINAL)

public:
    void OnButtonClick() override { Platform::Get<Platform::ILinkOpener>().Open(_url); }

signals:
    void urlChanged();

private:
    QString _url;
};

} // namespace Tessaly::Network
