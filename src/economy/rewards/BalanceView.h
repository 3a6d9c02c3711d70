#pragma once

#include "engine/scene/Behaviour.h"
#include "game/records/CurrencyType.h"

/// Shows one balance of the wallet. All coin balances can be held still while a reward is presented.
class BalanceView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CurrencyTypes::CurrencyType currencyType MEMBER _currencyType NOTIFY currencyTypeChanged FINAL)
    Q_PROPERTY(QString balanceText READ BalanceText NOTIFY balanceChanged FINAL)

public:
    static void FreezeCoinsTextUpdate();
    static void UnfreezeCoinsTextUpdate();

    void setBalance();
    QString BalanceText() const { return QString::number(_balance); }

signals:
    void currencyTypeChanged();
    void balanceChanged();
    /// The balance grew before the player's eyes.
    void increased();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    int ShownAmount() const;

    CurrencyType _currencyType = CurrencyType::Coins;
    int _balance = 0;
};
