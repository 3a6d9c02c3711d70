#pragma once

#include "economy/popuppromos/IPromo.h"
#include "framework/popups/Popup.h"

namespace Tessaly {

/// Asks for one to five stars; a good rating leads on to the store and a low one does not.
class RateUsPopup : public Tessaly::Popups::Popup, public Promo::IPromo
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RateUsPopupView)
    /// Choosing stars skips the step that confirms them.
    Q_PROPERTY(bool fastFlow MEMBER _fastFlow NOTIFY settingsChanged FINAL)
    /// One for each count of stars, from one up.
    Q_PROPERTY(QStringList reviewTexts MEMBER _reviewTexts NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString reviewText MEMBER _reviewText NOTIFY changed FINAL)
    Q_PROPERTY(int stars MEMBER _stars NOTIFY changed FINAL)
    Q_PROPERTY(Step step MEMBER _step NOTIFY changed FINAL)

public:
    enum Step { Asking, Confirming, GoodRating, LowRating };
    Q_ENUM(Step)

    bool CanBeShowed() const override;

    Q_INVOKABLE void StarChoised(int star);
    Q_INVOKABLE void ShowStep(Tessaly::RateUsPopup::Step step);
    Q_INVOKABLE void FinalStep();
    /// From now on the popup is not promoted.
    Q_INVOKABLE void Rated();

signals:
    void changed();

private:
    void UpdateView();

    bool _fastFlow = false;
    QStringList _reviewTexts;
    QString _reviewText;
    int _stars = 0;
    Step _step = Asking;
};

} // namespace Tessaly
