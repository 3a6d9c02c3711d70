/*
 * Leaves a house ad by one named button: waits for it, presses it, then runs half a second of
 * virtual time; a missing button ends this early.
 */
#include "support/HouseAdPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kUntilHeardSeconds = 0.5;

void LeaveAdBy(GameDriver& game, const QString& button)
{
    ASSERT_TRUE(game.WaitFor(button)) << "no " << qPrintable(button);
    game.Press(button);
    game.Advance(kUntilHeardSeconds);
}

} // namespace

void WatchRewardedAd(GameDriver& game)
{
    LeaveAdBy(game, "RewardedAd/continueButton");
}

void SkipRewardedAd(GameDriver& game)
{
    LeaveAdBy(game, "RewardedAd/closeButton");
}

void CloseInterstitial(GameDriver& game)
{
    LeaveAdBy(game, "InterstitialAd/closeButton");
}
