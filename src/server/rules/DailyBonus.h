// The calendar of daily rewards.
#pragma once

#include "server/rules/Player.h"

#include <vector>

namespace Server {

struct DailyBonus
{
    std::vector<Reward> days;
    bool haveToBeInRow = false;

    // The days of the calendar behind the player, which is also the index of the next reward.
    int DaysInRow(const Player& player, int today) const;
    // False when today's reward has been claimed, or there is no calendar.
    bool Claim(Player& player, int today, bool doubled) const;
};

} // namespace Server
