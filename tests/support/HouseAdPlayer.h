#pragma once

#include "support/GameDriver.h"

// Playing the house ads. Each fails the test when its ad does not come, and returns once the game has
// heard how the ad ended.

/// Waits for the rewarded ad that was asked for, watches it to its end and collects the reward.
void WatchRewardedAd(GameDriver& game);
/// Waits for the rewarded ad that was asked for and closes it early.
void SkipRewardedAd(GameDriver& game);
void CloseInterstitial(GameDriver& game);
