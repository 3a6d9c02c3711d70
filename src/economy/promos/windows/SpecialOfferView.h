#pragma once

#include "economy/promos/windows/PromoWindow.h"

/// A special offer: the promotion's own texts, and a countdown when it lasts only so long.
class SpecialOfferView : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT
    /// A label whose text is missing or empty is not shown.
    Q_PROPERTY(QStringList metaStrings MEMBER _metaStrings NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTimer MEMBER _hasTimer NOTIFY changed FINAL)
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY changed FINAL)

public:
    void SetData(const CallObject& request) override;
    void SetMeta();
    void SetTimer();
    /// For the shared clock's tick; it closes the window when the offer has run out.
    Q_INVOKABLE void Timer();

signals:
    void changed();

private:
    /// Nothing without a countdown.
    std::optional<qint64> SecondsLeft() const;

    QStringList _metaStrings;
    bool _hasTimer = false;
    QString _timerText;
};
