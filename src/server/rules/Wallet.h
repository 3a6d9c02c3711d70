// A player's four balances, which stay between zero and the largest 32-bit integer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Server {

enum class Currency { Coins, Shields, Cleaners, Bombs };

inline constexpr std::array kCurrencies{Currency::Coins, Currency::Shields, Currency::Cleaners,
                                        Currency::Bombs};

const char* NameOf(Currency currency);
// Throws BadRequest for an unknown name.
Currency CurrencyNamed(std::string_view name);

struct Reward
{
    Currency currency = Currency::Coins;
    int amount = 0;
};

class Wallet
{
public:
    int Balance(Currency currency) const { return _balances[static_cast<std::size_t>(currency)]; }

    // A negative amount goes the other way. Both throw Refusal when the balance would leave its range.
    void Credit(Currency currency, std::int64_t amount);
    void Spend(Currency currency, std::int64_t amount) { Credit(currency, -amount); }

    // Credits as much of the reward as there is room for.
    void TopUp(const Reward& reward);

    bool operator==(const Wallet&) const = default;

private:
    std::array<int, kCurrencies.size()> _balances{};
};

} // namespace Server
