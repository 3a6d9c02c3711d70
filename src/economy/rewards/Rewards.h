#pragma once

#include "game/records/Rewardpair.h"

#include <functional>

/// What all the ways of rewarding the player have in common.
namespace Rewards {

/// "+50 Coins" or "+3 Shields", in the player's language.
QString Text(const Rewardpair& reward);

/// Credits the reward and, once the backend has agreed, presents it on the reward panel. The balances on
/// screen follow when the panel is claimed, or at once when there is no panel. `answered` runs either way;
/// a reward that the backend did not take is kept for the player and the panel is not shown.
void CreditAndShow(const Rewardpair& reward, const QString& reason,
                   const std::function<void()>& answered = {});

/// Tells the player that a purchase or a use did not go through and cost nothing.
void ShowNotDone();

/// Tells the player that they cannot afford something, and offers the shop.
void ShowOutOfCoins();

} // namespace Rewards
