/*
 * Runs the daily bonus window, from the promotion's config to the claim of today's reward. SetData
 * and changes of the user's details lead to UpdateDaily, which renews the tiles and flags. Confirm
 * and ConfirmX2 lead into Claim, directly or after an ad; an answer closes the window, while a
 * claim without one can be made again.
 */
#include "economy/daily/DailyView.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/content/AssetProvider.h"
#include "economy/ads/BannerAdPlacer.h"
#include "economy/ads/RewardedAds.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/BalanceView.h"
#include "engine/core/App.h"

using Engine::Guarded;

void DailyView::OnActivated()
{
    // Has to be read before the next call announces the window's own placement, because
    // OnDestroyed returns to this one.
    if (PromoManager::instance)
        _lastPlacemant = PromoManager::instance->LastPlacement();
    PromoManager::CheckPlacement(AdsLocations::Daily);
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &DailyView::UpdateDaily);
}

void DailyView::OnDestroyed()
{
    // The window's own banner goes first: going after, as its children do, it would take down the banner that
    // the placement from before the window brings back.
    for (Tessaly::Ads::BannerAdPlacer* banner : findChildren<Tessaly::Ads::BannerAdPlacer*>())
        banner->Hide();
    if (!Engine::App::IsQuitting())
        PromoManager::CheckPlacement(_lastPlacemant);
}

void DailyView::SetData(const CallObject& request)
{
    PromoWindow::SetData(request);
    UpdateDaily();
}

void DailyView::UpdateDaily()
{
    if (!_promoData)
        _promoData = PromoManager::GetPromoByType(PromoTypes::Daily);
    if (!_promoData)
        return Close();
    _config = _promoData->GetMetaAS<DailyConfig>().value_or(DailyConfig());
    // Must come before the loop below, which uses a tile's index to read the rewards. There may be
    // fewer tiles than rewards if one can't be created, but never more.
    KeepTiles(_config.rewards.size());

    const int today = UserManager::Info().scriptData.DaysInRow;
    _due = !_config.rewards.empty() && UserManager::Info().DailyAvailable();
    for (int day = 0; day < std::ssize(_days); ++day) {
        const Rewardpair reward = DailyConfig::RewardOf(_config.rewards[day]);
        // With DaysInRow at 2, days 1 and 2 count as given and day 3 is open if a claim is due. A
        // day without a reward also counts as given.
        _days[day]->SetDay(day + 1, reward, day < today || reward.Amount == 0, _due && day == today);
    }
    _canDouble = _due && !_doubleEarned && RewardedAds::IsReady(AdsLocations::Daily);
    emit changed();
}

void DailyView::KeepTiles(std::size_t count)
{
    for (; _days.size() > count; _days.pop_back())
        Engine::Destroy(_days.back());
    while (_days.size() < count) {
        const Engine::Template day = AssetProvider::GetPrefab(_dayTemplate);
        auto* tile = day.Instantiate<DailyReward>(_parentForDays);
        if (!tile)
            return;
        // The tiles go with the window.
        day.Release(tile);
        connect(tile, &DailyReward::clicked, this, &DailyView::Confirm);
        _days.push_back(tile);
    }
}

void DailyView::Confirm()
{
    // An ad that was watched for a claim that failed still doubles the next one.
    if (_due && !_claiming)
        Claim(_doubleEarned);
}

void DailyView::ConfirmX2()
{
    // Readiness is asked again because _canDouble may be out of date. Without an ad neither action
    // would run, and the window would stay in its claiming state.
    if (!_due || _claiming || !RewardedAds::IsReady(AdsLocations::Daily))
        return;
    const auto failed = [this] {
        GLOBAL::Log("Daily view: Reward failed", LogType::Error);
        closeDaily();
    };
    // Set before the ad starts, so that neither Confirm nor ConfirmX2 can begin another claim
    // while it plays.
    SetClaiming(true);
    RewardedAds::Show(AdsLocations::Daily, {}, Guarded(this, [this] { Claim(true); }), Guarded(this, failed));
}

void DailyView::Claim(bool doubled)
{
    if (_config.rewards.empty())
        return closeDaily();
    const auto today = static_cast<std::size_t>(UserManager::Info().scriptData.DaysInRow);
    // A streak past the end wraps round: with 7 rewards, DaysInRow 7 gives the first one again.
    // The empty list was turned away above, so the modulo is never by zero.
    Rewardpair reward = DailyConfig::RewardOf(_config.rewards[today % _config.rewards.size()]);
    reward.Amount *= doubled ? 2 : 1;

    // The reward window is tried only for a successful claim with something to give. When it does
    // not open, the coin text frozen below is released here.
    const auto answered = [reward, close = Guarded(this, [this] { closeDaily(); })](bool success) {
        if (!success || reward.Amount == 0 || !PromoManager::ShowRewardWindow({reward}, {}))
            BalanceView::UnfreezeCoinsTextUpdate();
        close();
    };
    // After a doubled claim the doubling is remembered and the offer of another ad withdrawn.
    // Confirm passes _doubleEarned back to Claim, so it survives repeated failures.
    const auto unanswered = [offerAgain = Guarded(this, [this, doubled] {
                                 _claimFailed = true;
                                 _doubleEarned = doubled;
                                 _canDouble &= !doubled;
                                 SetClaiming(false);
                             })] {
        // Stands outside the guarded callback and uses nothing of the window, as the frozen coin
        // text belongs to BalanceView.
        BalanceView::UnfreezeCoinsTextUpdate();
        offerAgain();
    };
    SetClaiming(true);
    BalanceView::FreezeCoinsTextUpdate();
    PromoManager::UseDaily(doubled, answered, unanswered);
}

void DailyView::SetClaiming(bool claiming)
{
    _claiming = claiming;
    emit changed();
}

void DailyView::closeDaily()
{
    PromoManager::CheckPlacement(AdsLocations::CloseDaily);
    Close();
}
