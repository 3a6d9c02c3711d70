#pragma once

#include "framework/popups/ButtonClickListener.h"

namespace Tessaly {

/// Makes its button lead to the app's page in the platform's store.
class RateUsButton : public Tessaly::ButtonClickListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iosAppID MEMBER _iosAppID NOTIFY changed FINAL)
    /// The app's own identifier unless it is set.
    Q_PROPERTY(QString androidPackageID MEMBER _androidPackageID NOTIFY changed FINAL)

public:
    RateUsButton();

    void OnButtonClick() override;

signals:
    void changed();

private:
    QString _iosAppID;
    QString _androidPackageID;
};

} // namespace Tessaly
