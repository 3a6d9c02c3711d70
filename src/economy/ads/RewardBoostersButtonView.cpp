/*
 * Runs two countdowns on frame time for the rewarded buttons. One moves through the list of
 * booster buttons and previews the current one; the other switches a single button on and off.
 */
#include "economy/ads/RewardBoostersButtonView.h"

#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/time/Time.h"
#include "platform/IReachability.h"
#include "platform/Services.h"

using Tessaly::Stitch::UI::BoosterItem;

namespace {

/// A player with more than this many of a booster is not offered more.
constexpr int kEnoughBoosters = 3;

} // namespace

void RewardBoostersButtonView::OnFrame()
{
    const GeneralConfig& config = GeneralGameConfig::Instance().Value();
    if (!config.RewardBoosterBtns)
        return;
    // Starting from 0, the countdown has already run out on the first frame with the feature on,
    // so the first button gets its turn without a wait.
    timer -= Engine::Time::Delta();
    if (timer > 0 || _rewardButtons.isEmpty())
        return;
    timer = config.RewardBtnUpdateTime;
    // From -1 the index goes to 0, and with three buttons it runs 0, 1, 2, 0. The check for an
    // empty list above keeps the modulo from dividing by zero.
    _currentRewardId = (_currentRewardId + 1) % static_cast<int>(_rewardButtons.size());
    ShowPreview();
}

void RewardBoostersButtonView::ShowPreview()
{
    const GeneralConfig& config = GeneralGameConfig::Instance().Value();
    const Wallet& wallet = UserManager::Info().currencies;
    const bool reachable = Platform::Get<Platform::IReachability>().IsReachable();
    for (int index = 0; index < _rewardButtons.size(); ++index) {
        BoosterItem* button = _rewardButtons[index];
        if (index != _currentRewardId) {
            button->setVisible(false);
            continue;
        }
        int held = 0;
        switch (button->boosterType) {
        case BoosterType::Bombs:
            button->SetAmount(config.BombAdAmount);
            held = wallet.Bombs;
            break;
        case BoosterType::Cleaners:
            button->SetAmount(config.UnstitchAdAmount);
            held = wallet.Cleaners;
            break;
        case BoosterType::ColorProtection:
            button->SetAmount(config.ShieldAdAmount);
            held = wallet.Shields;
            break;
        default:
            continue;
        }
        // A player holding 3 still sees the button, one holding 4 does not. A hidden button keeps
        // its turn, so nothing is offered until the next change.
        button->setVisible(held <= kEnoughBoosters && reachable);
    }
}

void RewardButtonsView::OnFrame()
{
    timerShow -= Engine::Time::Delta();
    if (timerShow > 0 || !rewarded_button)
        return;
    const bool shown = rewarded_button->isVisible();
    rewarded_button->setVisible(!shown);
    // The new span belongs to the state just entered: by default 60 seconds on, then 30 off.
    timerShow = shown ? rewarded_button_time_off : rewarded_button_time_on;
}
