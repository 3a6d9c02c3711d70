#pragma once

#include <QString>

/// One reward: an amount of a wallet currency, given by its name.
struct Rewardpair
{
    QString Currency;
    int Amount = 0;

    bool operator==(const Rewardpair&) const = default;

    static void Fields(auto& self, auto&& field)
    {
        field("Currency", self.Currency);
        field("Amount", self.Amount);
    }
};
