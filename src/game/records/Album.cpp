/*
 * Works out from an album's own fields whether its discount runs now and what is left to pay.
 */
#include "game/records/Album.h"

#include "engine/time/Time.h"

#include <algorithm>

bool Album::DiscountAvailable() const
{
    return HasDiscount && (!HasEndDiscount || Engine::Time::UtcNow().toSecsSinceEpoch() < discountEndTime);
}

int Album::GetPriceWithOwnedPatterns(const std::vector<int>& patternsOwned) const
{
    // An empty PatternsId must not reach the division below.
    if (PatternsAvalibleForAds.empty() || PatternsId.empty())
        return Price;
    const auto owned = std::ranges::count_if(
        PatternsId, [&](int id) { return std::ranges::find(patternsOwned, id) != patternsOwned.end(); });
    // The share per pattern is rounded down: at 100 for three patterns, two owned leave 100 - 2 *
    // 33 = 34.
    return Price - static_cast<int>(owned * (Price / std::ssize(PatternsId)));
}
