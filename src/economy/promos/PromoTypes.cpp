/*
 * Turns a promotion type into the text that names it, using each enumerator's own spelling.
 */
#include "economy/promos/PromoTypes.h"

QString NameOf(PromoTypes type)
{
    switch (type) {
    case PromoTypes::Daily:
        return "Daily";
    case PromoTypes::RateUs:
        return "RateUs";
    case PromoTypes::Share:
        return "Share";
    case PromoTypes::AlbumByAdd:
        return "AlbumByAdd";
    case PromoTypes::SpecialOffer:
        return "SpecialOffer";
    case PromoTypes::SaleAlbum:
        return "SaleAlbum";
    case PromoTypes::LinkedPromo:
        return "LinkedPromo";
    case PromoTypes::WelcomeBonus:
        return "WelcomeBonus";
    case PromoTypes::NotificationPermission:
        return "NotificationPermission";
    case PromoTypes::GetMore:
        return "GetMore";
    }
    // Numbers outside the enum still get a distinct name: the value 6 matches no case and comes
    // back as "6".
    return QString::number(static_cast<int>(type));
}
