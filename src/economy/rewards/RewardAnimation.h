#pragma once

#include "economy/rewards/RewardPresenter.h"

/// The reward panel, which shows in front of the queued windows. There is one at a time.
class RewardAnimation : public RewardPresenter
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Presents the first reward; `giveReward` runs when it is claimed. False when no panel was opened, and
    /// then the action never runs.
    static bool RewardGiven(const std::vector<Rewardpair>& rewards, std::function<void()> giveReward);
    void TryGiveReward();

protected:
    void GiveReward() override { TryGiveReward(); }
    void DestroyPanel() override { Engine::Destroy(this); }
    void OnDestroyed() override;

private:
    inline static Engine::Ref<RewardAnimation> _instance;

    std::function<void()> _giveReward;
};
