#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The balances of a wallet. A Q_PROPERTY needs the full name, CurrencyTypes::CurrencyType.
namespace CurrencyTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(CurrencyType)

enum class CurrencyType { Coins, Shields, Cleaners, Bombs };
Q_ENUM_NS(CurrencyType)

/// The name that the backend knows the currency by.
QString ToString(CurrencyType currency);

} // namespace CurrencyTypes

using CurrencyTypes::CurrencyType;
