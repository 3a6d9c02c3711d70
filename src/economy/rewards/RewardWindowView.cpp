#include "economy/rewards/RewardWindowView.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"

void RewardWindowView::InitRewardWindow(std::vector<Rewardpair> rewards, std::function<void()> onSuccess)
{
    if (_instance)
        return;
    _instance = this;
    _rewards = std::move(rewards);
    _onSucces = std::move(onSuccess);
    if (!_rewards.empty())
        Present(_rewards.front());
}

void RewardWindowView::SetTitleText(const QString& text)
{
    _titleText = text;
    emit titleTextChanged();
}

void RewardWindowView::GiveReward()
{
    if (_rewards.empty()) {
        GLOBAL::Log("RewardWindowView: Empty reward!", LogType::Error);
        return;
    }
    // The answers may come after this window has gone.
    const auto credited = [left = std::make_shared<std::size_t>(_rewards.size()), onSuccess = _onSucces] {
        if (--*left == 0 && onSuccess)
            onSuccess();
    };
    const auto failed = [] { GLOBAL::Log("RewardWindowView: Couldn't give reward!"); };
    for (const Rewardpair& reward : std::exchange(_rewards, {}))
        UserManager::UseCurrency(reward.Currency, -reward.Amount, {}, credited, failed);
}

void RewardWindowView::DestroyPanel()
{
    // Only a window that came through the queue has a request.
    if (data)
        Confirm();
    else
        Engine::Destroy(this);
}
