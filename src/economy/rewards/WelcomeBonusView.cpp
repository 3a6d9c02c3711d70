/*
 * Settles the size of the bonus on the first frame, then funnels collecting, a watched ad and the
 * back key into Close. Close starts one routine, which credits the coins during the animation and
 * shuts the pop-up when both have finished.
 */
#include "economy/rewards/WelcomeBonusView.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "economy/ads/RewardedAds.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/Console.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/PopUpManager.h"

namespace {

constexpr int kSmallBonus = 200;
constexpr int kLargeBonus = 1000;
constexpr double kGiveSeconds = 0.6;

} // namespace

void WelcomeBonusView::OnFirstFrame()
{
    // A promotion's amount counts only if it is 200 or 1000; with 300, or no rewards, the default
    // of 500 stays.
    const int amount = _promoData && !_promoData->rewards.empty() ? _promoData->rewards.front().Amount : 0;
    if (amount == kSmallBonus || amount == kLargeBonus)
        _coinsAmount = amount;
    else
        _canDouble = RewardedAds::IsReady(AdsLocations::WelcomeBonus);
    emit bonusChanged();
}

QString WelcomeBonusView::BonusText() const
{
    return Rewards::Text({"Coins", _coinsAmount});
}

void WelcomeBonusView::CollectBonus(bool doubleBonus)
{
    if (_collecting)
        return;
    if (!doubleBonus)
        return Close();
    const auto watched = [this] {
        // If the window began closing during the ad, the amount is already on its way and must not
        // change; otherwise 500 becomes 1000.
        if (!_collecting)
            _coinsAmount *= 2;
        Close();
    };
    RewardedAds::Show(AdsLocations::Coins, {}, Engine::Guarded(this, watched),
                      [] { Engine::Console::Info("ads failed"); });
}

bool WelcomeBonusView::OnBackKey()
{
    Close();
    return true;
}

void WelcomeBonusView::Close()
{
    if (std::exchange(_collecting, true))
        return;
    emit bonusChanged();
    AudioManager::PlayFx(SoundsTypes::star_3);
    StartRoutine(ClosingRoutine());
}

Engine::Routine WelcomeBonusView::ClosingRoutine()
{
    if (_animator) {
        _animator->EndAction = [this] { _animationEnded = true; };
        co_await Engine::Seconds(kGiveSeconds);
    } else {
        GLOBAL::Log("WelcomeBonusView: Animator ref missing!");
        _animationEnded = true;
    }
    GiveReward();
    // The animation and the backend may finish in either order. Without an animator the first flag
    // is already set, so only the answer is awaited.
    co_await Engine::Until([this] { return _animationEnded && _answered; });
    PopUpManager::Close();
}

void WelcomeBonusView::GiveReward()
{
    // The promotion is used up either way: a bonus that the backend did not take is kept for the player.
    const auto answered = [done = Engine::Guarded(this, [this] { _answered = true; }),
                           agree = data ? data->success : nullptr](bool) {
        // The promotion's action is held apart from the guarded view callback, so it does not
        // depend on the view.
        if (agree)
            agree();
        done();
    };
    UserManager::Credit({"Coins", _coinsAmount}, "WelcomeBonus", answered);
}
