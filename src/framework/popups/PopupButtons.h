#pragma once

#include "framework/popups/ButtonClickListener.h"
#include "framework/popups/PopupShow.h"

namespace Tessaly::Popups {

/// Makes its button open a popup.
class ButtonOpenPopup : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString popupID MEMBER _popupID NOTIFY changed FINAL)
    Q_PROPERTY(Tessaly::Popups::PopupShow popupShowType MEMBER _popupShowType NOTIFY changed FINAL)
    /// The popup's one parameter; empty passes none.
    Q_PROPERTY(QString customParameter MEMBER _customParameter NOTIFY changed FINAL)

public:
    void OnButtonClick() override;

signals:
    void changed();

private:
    QString _popupID;
    PopupShow _popupShowType = PopupShow::DONT_SHOW_IF_OTHERS_SHOWING;
    QString _customParameter;
};

/// Makes its button close the popup that is showing.
class ButtonCloseCurrent : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT

public:
    void OnButtonClick() override;
};

} // namespace Tessaly::Popups
