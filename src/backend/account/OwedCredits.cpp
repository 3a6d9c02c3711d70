#include "backend/account/OwedCredits.h"

#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "engine/core/Record.h"

namespace {

const char* const kPreferenceKey = "OwedCredits";

struct StoredCredits
{
    std::vector<OwedCredits::Credit> credits;

    static void Fields(auto& self, auto&& field) { field("credits", self.credits); }
};

} // namespace

OwedCredits::Failure OwedCredits::Classify(const QString& errorCode)
{
    // The backend rolls back a request that fails inside it, and one that never reached it did nothing.
    static const QStringList kNotDone{"Internal", "Unreachable", "Timeout", "Unauthorized"};
    // An answer that cannot be read may have come after the backend acted.
    static const QStringList kUnread{"", "BadReply"};
    if (kNotDone.contains(errorCode))
        return Failure::Retry;
    if (kUnread.contains(errorCode))
        return Failure::Unsure;
    // Any other error that the backend names is its rules' answer, which stays the same.
    return Failure::Refused;
}

void OwedCredits::Load()
{
    _credits.clear();
    const auto stored =
        Engine::FromJsonText<StoredCredits>(Engine::Preferences::GetString(kPreferenceKey).toUtf8());
    if (!stored)
        return;
    for (const Credit& credit : stored->credits) {
        if (credit.IsPicture() || (credit.Amount > 0 && !credit.Currency.isEmpty()))
            Add(credit);
    }
}

int OwedCredits::Add(Credit credit)
{
    const int number = _nextNumber++;
    _credits.emplace_back(number, std::move(credit));
    return number;
}

void OwedCredits::Remove(int number)
{
    std::erase_if(_credits, [number](const auto& entry) { return entry.first == number; });
}

OwedCredits::Credit* OwedCredits::Find(int number)
{
    const auto found = std::ranges::find(_credits, number, &std::pair<int, Credit>::first);
    return found == _credits.end() ? nullptr : &found->second;
}

std::vector<int> OwedCredits::Waiting(const QString& userId) const
{
    std::vector<int> numbers;
    for (const auto& [number, credit] : _credits) {
        if (!credit.sending && (credit.userId == userId || credit.userId.isEmpty()))
            numbers.push_back(number);
    }
    return numbers;
}

void OwedCredits::Save() const
{
    if (_credits.empty()) {
        Engine::Preferences::Delete(kPreferenceKey);
        return;
    }
    StoredCredits stored;
    for (const auto& [number, credit] : _credits) {
        stored.credits.push_back(credit);
        // A quit before the answer leaves it to the wallet to tell whether it was given.
        stored.credits.back().unsure |= credit.sending && !credit.IsPicture();
    }
    Engine::Preferences::SetString(kPreferenceKey, Engine::ToJson(stored).Text());
}

int AmountIn(const Wallet& wallet, const QString& currency)
{
    int amount = 0;
    Wallet::Fields(wallet, [&](const char* name, int value) {
        if (currency == name)
            amount = value;
    });
    return amount;
}
