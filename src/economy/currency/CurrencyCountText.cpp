/*
 * Keeps a text in step with one balance, read once on the first frame and then followed through
 * the manager's change signal.
 */
#include "economy/currency/CurrencyCountText.h"

#include "economy/currency/CurrencyManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Currency {

void CurrencyCountText::OnFirstFrame()
{
    const auto* store = ServiceLocator::Get<CurrencyManager>();
    if (!store)
        return;
    connect(store, &CurrencyManager::BalanceChangedEvent, this, &CurrencyCountText::OnBalanceChanged);
    OnBalanceChanged(_currencyType, store->GetBalance(_currencyType));
}

void CurrencyCountText::OnBalanceChanged(const QString& currency, int balance)
{
    // The signal covers all currencies, so those of other names are dropped here.
    if (currency != _currencyType)
        return;
    _text = QString::number(balance);
    emit changed();
}

} // namespace Tessaly::Currency
