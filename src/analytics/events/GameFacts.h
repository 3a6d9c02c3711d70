#pragma once

#include "game/records/Wallet.h"

/// What the events report about the running game. Whatever is not there yet reads as zero, false or empty.
namespace GameFacts {

bool IsPreviewBuild();
bool IsDeveloperAccount();
bool IsFirstSession();
bool IsTutorialPattern();
Wallet Balances();
QString LastPlacement();

} // namespace GameFacts
