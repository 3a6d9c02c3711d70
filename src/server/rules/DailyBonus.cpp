#include "server/rules/DailyBonus.h"

namespace Server {

int DailyBonus::DaysInRow(const Player& player, int today) const
{
    if (today <= player.lastDailyDay)
        return player.daysInRow;
    const bool finished = player.daysInRow >= std::ssize(days);
    const bool broken = haveToBeInRow && today > player.lastDailyDay + 1;
    return finished || broken ? 0 : player.daysInRow;
}

bool DailyBonus::Claim(Player& player, int today, bool doubled) const
{
    // Not merely "is the same day": a clock that is put back must not pay again.
    if (days.empty() || today <= player.lastDailyDay)
        return false;
    const int index = DaysInRow(player, today);
    const Reward& reward = days[static_cast<std::size_t>(index)];
    player.wallet.Credit(reward.currency, std::int64_t{reward.amount} * (doubled ? 2 : 1));
    player.lastDailyDay = today;
    player.daysInRow = index + 1;
    return true;
}

} // namespace Server
