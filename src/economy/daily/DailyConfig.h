#pragma once

#include "game/records/Wallet.h"

/// The meta record of the daily promotion.
struct DailyConfig
{
    bool requireAds = false;
    bool haveToBeInRow = false;
    /// One for each day.
    std::vector<Wallet> rewards;

    /// What a day gives: the first positive count of its wallet, or nothing.
    static Rewardpair RewardOf(const Wallet& day)
    {
        using enum CurrencyType;
        for (const CurrencyType currency : {Coins, Bombs, Shields, Cleaners}) {
            if (day.AmountOf(currency) > 0)
                return {ToString(currency), day.AmountOf(currency)};
        }
        return {};
    }

    static void Fields(auto& self, auto&& field)
    {
        field("requireAds", self.requireAds);
        field("haveToBeInRow", self.haveToBeInRow);
        field("rewards", self.rewards);
    }
};
