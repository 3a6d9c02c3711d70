/*
 * Turns a window type into its enumerator's name; a value without one, such as 15, gives an empty
 * string.
 */
#include "framework/windows/PopUpType.h"

#include <QMetaEnum>

QString Windows::ToString(PopUpType type)
{
    return QMetaEnum::fromType<PopUpType>().valueToKey(static_cast<int>(type));
}
