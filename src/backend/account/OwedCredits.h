#pragma once

#include "game/records/Rewardpair.h"
#include "game/records/Wallet.h"

#include <QString>

#include <optional>
#include <vector>

/// The credits that the player has earned and the backend has not yet confirmed, and the pictures unlocked
/// for an ad. They are kept in the preferences, so that a quit loses none, and sent again until the
/// backend answers.
class OwedCredits
{
public:
    /// One credit still owed.
    struct Credit
    {
        QString Currency;
        int Amount = 0;
        QString reason;
        /// The account that earned it; empty when it was earned before the account was read.
        QString userId;
        /// The backend may have given it: its answer was lost on the way, so the wallet decides.
        bool unsure = false;
        /// The backend's count of the currency when the credit was sent.
        int before = 0;
        /// For a picture unlocked for an ad, which is owed instead of a currency.
        int albumId = 0;
        int patternId = 0;
        /// Only while a request for it is under way.
        bool sending = false;

        bool IsPicture() const { return patternId != 0; }
        Rewardpair Reward() const { return {Currency, Amount}; }

        static void Fields(auto& self, auto&& field)
        {
            field("Currency", self.Currency);
            field("Amount", self.Amount);
            field("reason", self.reason);
            field("userId", self.userId);
            field("unsure", self.unsure);
            field("before", self.before);
            field("albumId", self.albumId);
            field("patternId", self.patternId);
        }
    };

    /// What a failed answer says about the credit.
    enum class Failure {
        /// The backend did not act on it, and will when asked again.
        Retry,
        /// The backend may have acted on it before the answer was lost.
        Unsure,
        /// The backend's rules refuse it; asking again cannot change that.
        Refused,
    };
    /// `errorCode` is the code of the answer's error, empty when it has none that can be read.
    static Failure Classify(const QString& errorCode);

    /// Reads what an earlier run left.
    void Load();
    /// Adds a credit and returns its number, by which the answer finds it.
    int Add(Credit credit);
    void Remove(int number);
    Credit* Find(int number);
    /// The numbers of the account's credits that are not being sent.
    std::vector<int> Waiting(const QString& userId) const;
    bool IsEmpty() const { return _credits.empty(); }
    void Save() const;

private:
    std::vector<std::pair<int, Credit>> _credits;
    int _nextNumber = 1;
};

/// A wallet's count of a currency, by the currency's name; 0 for a name that it has not.
int AmountIn(const Wallet& wallet, const QString& currency);
