/*
 * Maps each currency to its balance and lists the positive ones as rewards.
 */
#include "game/records/Wallet.h"

int Wallet::AmountOf(CurrencyType currency) const
{
    switch (currency) {
    case CurrencyType::Coins:
        return Coins;
    case CurrencyType::Shields:
        return Shields;
    case CurrencyType::Cleaners:
        return Cleaners;
    case CurrencyType::Bombs:
        return Bombs;
    }
    // Reached only by a value that is no enumerator.
    return 0;
}

std::vector<Rewardpair> Wallet::FromWalletToArray() const
{
    std::vector<Rewardpair> rewards;
    // This order is the one shown, and differs from the enum's: cleaners come before shields.
    for (const CurrencyType currency :
         {CurrencyType::Coins, CurrencyType::Cleaners, CurrencyType::Shields, CurrencyType::Bombs}) {
        if (const int amount = AmountOf(currency); amount > 0)
            rewards.push_back({ToString(currency), amount});
    }
    return rewards;
}
