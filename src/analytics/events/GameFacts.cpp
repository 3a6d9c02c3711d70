/*
 * Gathers what the events need from the account, backend, promotions and stitching code, so that
 * the event code does not depend on those directly.
 */
#include "analytics/events/GameFacts.h"

#include "backend/account/UserManager.h"
#include "economy/promos/PromoManager.h"
#include "game/rules/StitchController.h"
#include "platform/IBackend.h"
#include "platform/Services.h"

namespace GameFacts {

bool IsPreviewBuild()
{
    return Platform::Get<Platform::IBackend>().IsPreview();
}

bool IsDeveloperAccount()
{
    return UserManager::Info().scriptData.developer;
}

bool IsFirstSession()
{
    return UserManager::FirstSession();
}

bool IsTutorialPattern()
{
    return Tessaly::Stitch::StitchController::StartTutorialPattern;
}

Wallet Balances()
{
    return UserManager::Info().currencies;
}

QString LastPlacement()
{
    // The empty text before the promo manager exists becomes "no" in the ad_watched event.
    return PromoManager::instance ? PromoManager::instance->LastPlacement() : QString();
}

} // namespace GameFacts
