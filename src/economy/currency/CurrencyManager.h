#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/saves/ISaveable.h"

namespace Tessaly::Currency {

/// Named balances that live in the save file on this device. The player's wallet is the backend's and has
/// nothing to do with them. Declare it after the save manager.
class CurrencyManager : public Engine::Behaviour, public Saves::ISaveable
{
    Q_OBJECT
    QML_ELEMENT
    /// Balances are saved by their place in this list; an empty name keeps a place unused.
    Q_PROPERTY(QStringList currencyTypes MEMBER _currencyTypes NOTIFY changed FINAL)

public:
    QString SaveId() const override { return "Currencies"; }
    Engine::Json Save() const override;

    /// -1 for a currency that is not configured. Changing such a one only logs an error.
    int GetBalance(const QString& currencyType) const;
    /// Reports nothing to analytics, unlike the three below.
    void SetBalanceValue(const QString& currencyType, int value);
    void SetCurrencyValue(const QString& currencyType, int value, const QString& reason,
                          const QString& item_id, const QString& placement);
    void AddCurrency(const QString& currencyType, int value, const QString& reason, const QString& item_id,
                     const QString& placement);
    bool RemoveCurrency(const QString& currencyType, int value, const QString& reason, const QString& item_id,
                        const QString& placement);

    int GetCurrencyIndex(const QString& currencyType) const;
    /// Logs an error when it is not.
    bool IsCurrencyTypeConfigured(int currencyIndex) const;
    bool IsCurrencyTypeConfigured(const QString& currencyType) const;

signals:
    void BalanceChangedEvent(const QString& currency, int balance);
    void BallanceIncreasedEvent(const QString& currency, int amount);
    void BallanceDecreasedEvent(const QString& currency, int amount);
    void NotEnoughEvent(const QString& currency);
    void changed();

protected:
    void OnCreated() override { Init(); }

private:
    void Init();

    QStringList _currencyTypes;
    std::vector<int> _currencyValues;
};

} // namespace Tessaly::Currency
