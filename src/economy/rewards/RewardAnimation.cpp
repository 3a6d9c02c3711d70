/*
 * Opens the one reward panel and holds the caller's action until the base class's claim reaches
 * TryGiveReward. The coin text is unfrozen both there and on destruction, so a panel that goes
 * unclaimed does not leave it frozen.
 */
#include "economy/rewards/RewardAnimation.h"

#include "backend/content/AssetProvider.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/BalanceView.h"
#include "framework/audio/AudioManager.h"

bool RewardAnimation::RewardGiven(const std::vector<Rewardpair>& rewards, std::function<void()> giveReward)
{
    if (_instance || rewards.empty() || !PromoManager::instance)
        return false;
    _instance = AssetProvider::GetPrefab("AdsRewadr")
                    .Instantiate<RewardAnimation>(PromoManager::instance->parrentForExtraWindows);
    if (!_instance)
        return false;
    _instance->_giveReward = std::move(giveReward);
    _instance->Present(rewards.front());
    AudioManager::PlayFx(SoundsTypes::star_1);
    return true;
}

void RewardAnimation::TryGiveReward()
{
    BalanceView::UnfreezeCoinsTextUpdate();
    // The member is emptied before the call, so a second claim finds nothing to run.
    if (const std::function<void()> give = std::exchange(_giveReward, {}))
        give();
}

void RewardAnimation::OnDestroyed()
{
    BalanceView::UnfreezeCoinsTextUpdate();
}
