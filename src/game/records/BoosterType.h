#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The in-game helpers. A Q_PROPERTY needs the full name, BoosterTypes::BoosterType.
namespace BoosterTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(BoosterType)

enum class BoosterType { None = 0, ColorProtection = 1, Cleaners = 2, Bombs = 3, Cheat = 100 };
Q_ENUM_NS(BoosterType)

/// The booster's name, which is also that of its purchase window.
QString ToString(BoosterType booster);

} // namespace BoosterTypes

using BoosterTypes::BoosterType;
