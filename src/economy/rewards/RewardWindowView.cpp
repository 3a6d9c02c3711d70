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
    // A reward that the backend does not take is kept for the player and sent again.
    const auto answered = [left = std::make_shared<std::size_t>(_rewards.size()),
                           onSuccess = _onSucces](bool given) {
        if (!given)
            GLOBAL::Log("RewardWindowView: Couldn't give reward!");
        else if (--*left == 0 && onSuccess)
            onSuccess();
    };
    for (const Rewardpair& reward : std::exchange(_rewards, {}))
        UserManager::Credit(reward, {}, answered);
}

void RewardWindowView::DestroyPanel()
{
    // Only a window that came through the queue has a request.
    if (data)
        Confirm();
    else
        Engine::Destroy(this);
}
