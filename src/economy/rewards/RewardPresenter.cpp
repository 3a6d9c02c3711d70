/*
 * Runs the claim that the panel and the window share: Present fills in the texts, and the first
 * Claim schedules the subclass's GiveReward and, 1.5 seconds after it, DestroyPanel.
 */
#include "economy/rewards/RewardPresenter.h"

#include "economy/rewards/Rewards.h"
#include "engine/core/Console.h"
#include "framework/audio/AudioManager.h"

namespace {

constexpr double kGiveSeconds = 0.6;
constexpr double kDestroySeconds = 2.1;

} // namespace

void RewardPresenter::Claim()
{
    if (std::exchange(_claimed, true))
        return;
    if (!_rewardAnimator)
        Engine::Console::Error("Reward animation: Claim: Can't find animator ref!");
    CallLater(kGiveSeconds, [this] { GiveReward(); });
    CallLater(kDestroySeconds, [this] { DestroyPanel(); });
    AudioManager::PlayFx(SoundsTypes::star_3);
    emit changed();
}

bool RewardPresenter::OnBackKey()
{
    // Read before Claim sets the flag: the first press returns true, later ones false.
    const bool waiting = !_claimed;
    Claim();
    return waiting;
}

void RewardPresenter::Present(const Rewardpair& reward)
{
    _coinsText = Rewards::Text(reward);
    _currency = reward.Currency;
    emit changed();
}
