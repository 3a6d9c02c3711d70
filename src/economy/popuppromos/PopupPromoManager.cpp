/*
 * Tries the configured popups of a placement in list order until one is put on the popup stack.
 * CheckPromo picks the candidates and remembers what was shown; ShowPromo makes the popup, lets it
 * object, and shows or destroys it.
 */
#include "economy/popuppromos/PopupPromoManager.h"

#include "economy/popuppromos/IPromo.h"
#include "framework/popups/PopupManager.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Promo {

void PromoManager::CheckPromo(const QString& placement)
{
    for (const PromoConfig* config : std::as_const(_promoConfigs)) {
        const bool spent = config->OneTimeForSession && _showedInThisSession.contains(config);
        // ShowPromo stands last because it already makes and shows the popup; a refusal lets the
        // next config try.
        if (config->Placement == placement && !spent && ShowPromo(*config)) {
            _showedInThisSession.insert(config);
            return;
        }
    }
}

bool PromoManager::ShowPromo(const PromoConfig& config)
{
    auto* popups = ServiceLocator::Get<Popups::PopupManager>();
    // A template cannot be asked before it is made; the popup stays unseen until it is shown.
    Popups::Popup* popup = popups ? popups->GetPopup(config.Popup) : nullptr;
    if (!popup)
        return false;
    // A popup that is no IPromo is shown unasked.
    if (const auto* promo = dynamic_cast<const IPromo*>(popup); promo && !promo->CanBeShowed()) {
        popup->DestroyPopup();
        return false;
    }
    popups->ShowPopup(popup, Popups::PopupShow::STACK);
    return true;
}

} // namespace Tessaly::Promo
