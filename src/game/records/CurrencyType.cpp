/*
 * Renaming an enumerator also renames the currency in Wallet's reward lists.
 */
#include "game/records/CurrencyType.h"

#include <QMetaEnum>

QString CurrencyTypes::ToString(CurrencyType currency)
{
    return QMetaEnum::fromType<CurrencyType>().valueToKey(static_cast<int>(currency));
}
