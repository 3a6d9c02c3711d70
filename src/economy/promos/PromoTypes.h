#pragma once

#include <QString>

/// The kinds of promotion. A number without a name opens in the generic window.
enum class PromoTypes {
    Daily = 1,
    RateUs = 2,
    Share = 3,
    AlbumByAdd = 4,
    SpecialOffer = 5,
    SaleAlbum = 7,
    LinkedPromo = 8,
    WelcomeBonus = 10,
    NotificationPermission = 12,
    GetMore = 14,
};

/// The type's name, or its digits when it has none.
QString NameOf(PromoTypes type);
