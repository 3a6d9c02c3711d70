#include "analytics/events/GameFacts.h"

namespace GameFacts {

bool IsPreviewBuild()
{
    return false;
}

bool IsDeveloperAccount()
{
    return false;
}

bool IsFirstSession()
{
    return false;
}

bool IsTutorialPattern()
{
    return false;
}

Wallet Balances()
{
    return {};
}

QString LastPlacement()
{
    return {};
}

} // namespace GameFacts
