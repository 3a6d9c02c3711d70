/*
 * Keeps the wallet displays in step with the account. Active views register in a shared list and
 * refresh on account changes. Freezing stores the coin amount for all of them, and unfreezing
 * drops it and refreshes each view.
 */
#include "economy/rewards/BalanceView.h"

#include "backend/account/UserManager.h"
#include "engine/core/PerRun.h"

namespace {

Engine::PerRun<std::vector<Engine::Ref<BalanceView>>> activeViews;
Engine::PerRun<std::optional<int>> frozenCoins;

} // namespace

void BalanceView::FreezeCoinsTextUpdate()
{
    *frozenCoins = UserManager::Info().currencies.Coins;
}

void BalanceView::UnfreezeCoinsTextUpdate()
{
    frozenCoins->reset();
    for (BalanceView* view : *activeViews) {
        if (view)
            view->setBalance();
    }
}

void BalanceView::setBalance()
{
    // With coins frozen at 100, a credit of 50 changes nothing here; after unfreezing, the view
    // moves to 150 and emits both signals.
    const int before = std::exchange(_balance, ShownAmount());
    if (_balance != before)
        emit balanceChanged();
    if (_balance > before)
        emit increased();
}

int BalanceView::ShownAmount() const
{
    const int held = UserManager::Info().currencies.AmountOf(_currencyType);
    return _currencyType == CurrencyType::Coins ? frozenCoins->value_or(held) : held;
}

void BalanceView::OnActivated()
{
    activeViews->emplace_back(this);
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &BalanceView::setBalance);
    // Set directly, not through setBalance, so the first fill from 0 doesn't count as an increase.
    _balance = ShownAmount();
    emit balanceChanged();
}

void BalanceView::OnDeactivated()
{
    std::erase_if(*activeViews, [this](const BalanceView* view) { return !view || view == this; });
}
