/*
 * Words rewards for the player and ties a credit to the frozen coin text. CreditAndShow freezes
 * the text, waits for the backend's answer and hands ShowWallet to the reward panel, or calls it
 * directly when no panel opens.
 */
#include "economy/rewards/Rewards.h"

#include "backend/account/UserManager.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/BalanceView.h"
#include "engine/core/Format.h"
#include "framework/windows/PopUpManager.h"

#include <QCoreApplication>

namespace Rewards {

namespace {

// Any currency not named here reads as coins, which have no singular form. One bomb gives "+1
// Bomb", three give "+3 Bombs".
const char* PatternOf(const Rewardpair& reward)
{
    const bool one = reward.Amount == 1;
    if (reward.Currency == "Shields")
        return one ? QT_TRANSLATE_NOOP("Terms", "+{0} Shield") : QT_TRANSLATE_NOOP("Terms", "+{0} Shields");
    if (reward.Currency == "Cleaners")
        return one ? QT_TRANSLATE_NOOP("Terms", "+{0} Unpick") : QT_TRANSLATE_NOOP("Terms", "+{0} Unpicks");
    if (reward.Currency == "Bombs")
        return one ? QT_TRANSLATE_NOOP("Terms", "+{0} Bomb") : QT_TRANSLATE_NOOP("Terms", "+{0} Bombs");
    return QT_TRANSLATE_NOOP("Terms", "+{0} Coins");
}

void ShowWallet()
{
    BalanceView::UnfreezeCoinsTextUpdate();
    emit UserManager::Events()->onDetailsChanged();
}

} // namespace

QString Text(const Rewardpair& reward)
{
    return Engine::Format(QCoreApplication::translate("Terms", PatternOf(reward)), reward.Amount);
}

void CreditAndShow(const Rewardpair& reward, const QString& reason, const std::function<void()>& answered)
{
    const auto finish = [reward, answered](bool credited) {
        if (answered)
            answered();
        // A failed credit skips the panel by short circuit; either failure must still reach
        // ShowWallet, or the coin text would stay frozen.
        if (!credited || !PromoManager::ShowRewardWindow({reward}, ShowWallet))
            ShowWallet();
    };
    // Freezing comes first, so that the credit's answer cannot move the coin text ahead of the
    // panel.
    BalanceView::FreezeCoinsTextUpdate();
    UserManager::Credit(reward, reason, finish, false);
}

void ShowNotDone()
{
    constexpr double kSeconds = 4;
    PopUpManager::ShowInfoField(
        QCoreApplication::translate("Terms",
                                    "That did not go through, and nothing was spent. Please try again."),
        kSeconds);
}

void ShowOutOfCoins()
{
    PopUpManager::ShowAlert(PopUpType::OutOfCoins, "OutOfCoins", false, " ");
}

} // namespace Rewards
