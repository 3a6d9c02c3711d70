/*
 * Answers questions about the player from the data last received, by looking up a pattern's extra
 * state or comparing UTC days. A pattern without an entry counts as neither protected nor
 * rewarded.
 */
#include "backend/account/UserInfo.h"

#include "engine/time/Time.h"

namespace {

int Today()
{
    // The division drops the time of day: 172,799 seconds is still day 1, and 172,800 is day 2.
    constexpr qint64 kSecondsPerDay = 86'400;
    return static_cast<int>(Engine::Time::UtcNow().toSecsSinceEpoch() / kSecondsPerDay);
}

const PatternExtraState* FindExtraState(const PlayerScriptData& data, int patternId)
{
    const auto state = std::ranges::find(data.patternExtraList, patternId, &PatternExtraState::id);
    return state == data.patternExtraList.end() ? nullptr : &*state;
}

} // namespace

bool UserInfo::ColorProtected(int patternId, int colorId) const
{
    const PatternExtraState* state = FindExtraState(scriptData, patternId);
    return state && std::ranges::count(state->colorsDefended, colorId) > 0;
}

bool UserInfo::RewardForPatternGiven(int patternId) const
{
    const PatternExtraState* state = FindExtraState(scriptData, patternId);
    return state && state->completed;
}

bool UserInfo::DailyAvailable() const
{
    return Today() != scriptData.LastDaily;
}

bool UserInfo::RewardedCanBeReseted() const
{
    return Today() != scriptData.LastWatched;
}
