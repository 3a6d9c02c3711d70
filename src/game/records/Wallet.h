#pragma once

#include "game/records/CurrencyType.h"
#include "game/records/Rewardpair.h"

#include <vector>

/// Coins and boosters: the player's balances, a reward, or what was spent on a pattern.
struct Wallet
{
    int Coins = 0;
    int Shields = 0;
    int Cleaners = 0;
    int Bombs = 0;

    bool operator==(const Wallet&) const = default;

    int AmountOf(CurrencyType currency) const;
    /// The positive amounts, in the order in which rewards are shown.
    std::vector<Rewardpair> FromWalletToArray() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Coins", self.Coins);
        field("Shields", self.Shields);
        field("Cleaners", self.Cleaners);
        field("Bombs", self.Bombs);
    }
};
