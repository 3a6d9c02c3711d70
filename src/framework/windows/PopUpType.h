#pragma once

#include <QObject>

namespace Windows {
Q_NAMESPACE

/// The kinds of queued window.
enum class PopUpType {
    Shop = 0,
    SystemMessage = 1,
    Settings = 2,
    Support = 3,
    RateUs = 4,
    OutOfCoins = 5,
    Import = 6,
    Tutorial = 7,
    Daily = 8,
    Promo = 9,
    GDPR = 10,
    ShopV2 = 11,
    LanguageSelect = 12,
    CameraPermission = 13,
    NotificationPermission = 14,
    LevelProgressReward = 16,
    Help = 17
};
Q_ENUM_NS(PopUpType)

/// The value's name, which is also its template's name and the usual key of its requests.
QString ToString(PopUpType type);

} // namespace Windows

using Windows::PopUpType;
