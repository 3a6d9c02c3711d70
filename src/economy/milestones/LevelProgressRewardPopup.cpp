/*
 * Offers the gift for one step of a pattern and credits it once, multiplied after a rewarded ad or
 * plain if the player declines. SetData picks the gift and starts the wait before declining is
 * offered. Both choices end in GetReward, which credits the gift and closes the popup shortly
 * after.
 */
#include "economy/milestones/LevelProgressRewardPopup.h"

#include "backend/account/UserManager.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/RewardedAds.h"
#include "engine/core/Format.h"
#include "framework/services/ServiceLocator.h"

#include <QCoreApplication>

using Tessaly::ServiceLocator;
using Tessaly::Ads::IAdsManager;

namespace {

const char* const kAdPlace = "LevelProgressReward";
constexpr int kPercentPerStep = 20;
constexpr double kCloseSeconds = 0.1;

} // namespace

void LevelProgressRewardPopup::SetData(const CallObject& request)
{
    data = request;
    const LevelProgressRewardConfig* config = LevelProgressRewardConfig::Instance;
    const std::vector<LevelProgressStep> rewards =
        config ? config->GetRewards() : std::vector<LevelProgressStep>();
    bool isNumber = false;
    const int step = request.data.toInt(&isNumber);
    // Without a config the list is empty and every step is turned away here, which is why config
    // can be used further down without a null check.
    if (!isNumber || step < 0 || step >= std::ssize(rewards))
        return Close();

    const auto* ads = ServiceLocator::Get<IAdsManager>();
    _currentReward = rewards[step];
    // At least 1, so that a missing ads service or a place reward of 0 can't reduce the gift to
    // nothing.
    _rewardedMulty = std::max(1, ads ? ads->GetAdsPlaceRewardInt(kAdPlace) : 0);
    // Steps count from 0: step 2 gives (2 + 1) * 20, shown as 60%.
    _titleCountText =
        Engine::Format(QCoreApplication::translate("Terms", "{0}% stitched!", "LevelProgressRewardDesc2"),
                       (step + 1) * kPercentPerStep);
    _adButtonCountText = Engine::Format(
        QCoreApplication::translate("Terms", "Watch a video, collect ×{0}", "LevelProgressRewardGetMulty"),
        _rewardedMulty);
    emit changed();
    StartRoutine(ShowCancelAfter(config->AdsCancelSeconds));
}

Engine::Routine LevelProgressRewardPopup::ShowCancelAfter(double seconds)
{
    co_await Engine::RealSeconds(seconds);
    _canCancel = true;
    emit changed();
}

void LevelProgressRewardPopup::GetRewardAdsClick()
{
    // No failure action is passed, so an ad without a reward leaves _given false and both choices
    // open.
    if (!_given)
        RewardedAds::Show(kAdPlace, {}, Engine::Guarded(this, [this] { GetReward(_rewardedMulty); }), {});
}

void LevelProgressRewardPopup::NoThanksClick()
{
    if (_given)
        return;
    // Has to be set before the gift is given, as OnRewardGetted reads it after closing.
    _needShowInterstitial = true;
    GetReward(1);
}

void LevelProgressRewardPopup::GetReward(int multiplier)
{
    // Tests and marks in one step: an ad that pays out after the player has declined credits
    // nothing more.
    if (std::exchange(_given, true))
        return;
    // A gift that the backend does not take is kept for the player, so the popup need not wait for it.
    UserManager::Credit({RewardId(), RewardCount() * multiplier}, "LevelProgress");
    CallLater(kCloseSeconds, [this] { OnRewardGetted(); });
}

void LevelProgressRewardPopup::OnRewardGetted()
{
    Close();
    if (auto* ads = ServiceLocator::Get<IAdsManager>(); ads && _needShowInterstitial)
        ads->ShowInterstitial(kAdPlace);
}
