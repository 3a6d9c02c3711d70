/*
 * The name is the enumerator's own spelling, read from Qt's meta-object.
 */
#include "game/records/BoosterType.h"

#include <QMetaEnum>

QString BoosterTypes::ToString(BoosterType booster)
{
    return QMetaEnum::fromType<BoosterType>().valueToKey(static_cast<int>(booster));
}
