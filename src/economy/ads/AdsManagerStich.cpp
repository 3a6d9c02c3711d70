#include "economy/ads/AdsManagerStich.h"

#include <QMetaEnum>

QString AdsManagerStich::NameOf(AdsLocations location)
{
    return QMetaEnum::fromType<AdsLocations>().valueToKey(static_cast<int>(location));
}
