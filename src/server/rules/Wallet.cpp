/*
 * Keeps balances in range by sending gains and payments alike through Credit, and translates
 * currencies to and from their names.
 */
#include "server/rules/Wallet.h"

#include "server/Failure.h"

#include <algorithm>
#include <limits>

namespace Server {

namespace {

constexpr int kMaxBalance = std::numeric_limits<std::int32_t>::max();
// Indexed by the enum's value, so the order must follow Currency.
constexpr std::array kNames{"Coins", "Shields", "Cleaners", "Bombs"};

} // namespace

const char* NameOf(Currency currency)
{
    return kNames[static_cast<std::size_t>(currency)];
}

Currency CurrencyNamed(std::string_view name)
{
    for (const Currency currency : kCurrencies) {
        if (name == NameOf(currency))
            return currency;
    }
    throw BadRequest("Unknown currency '" + std::string(name) + "'");
}

void Wallet::Credit(Currency currency, std::int64_t amount)
{
    // Added in 64 bits, so that a sum beyond the int range is seen and refused. The balance is
    // written only after both checks.
    const std::int64_t balance = Balance(currency) + amount;
    if (balance < 0)
        throw Refusal("NotEnoughCurrency", std::string("Not enough ") + NameOf(currency));
    if (balance > kMaxBalance)
        throw Refusal("WalletFull", std::string("No room for more ") + NameOf(currency));
    _balances[static_cast<std::size_t>(currency)] = static_cast<int>(balance);
}

void Wallet::TopUp(const Reward& reward)
{
    // With room for 5 more, a reward of 20 credits 5; a negative one credits 0.
    Credit(reward.currency, std::clamp(reward.amount, 0, kMaxBalance - Balance(reward.currency)));
}

} // namespace Server
