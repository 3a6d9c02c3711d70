#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Currency {

/// One balance of the CurrencyManager as a text for a label to show.
class CurrencyCountText : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyType MEMBER _currencyType NOTIFY changed FINAL)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnFirstFrame() override;

private:
    void OnBalanceChanged(const QString& currency, int balance);

    QString _currencyType;
    QString _text;
};

} // namespace Tessaly::Currency
