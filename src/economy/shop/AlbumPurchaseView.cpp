/*
 * Sells one album for coins or one of its patterns for an ad. Open fills the window and starts the
 * countdown, which Timer refreshes on each tick. OnConfirm keeps the window open through the
 * backend's answer and leaves it in the bought state, from which OpenBoughtAlbum moves on; the ad
 * path unlocks the pattern, starts its game and closes the window itself.
 */
#include "economy/shop/AlbumPurchaseView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "economy/ads/RewardedAds.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"
#include "game/builder/PatternTexture.h"
#include "lobby/library/MenuController.h"

#include <QCoreApplication>

#include <chrono>

namespace Tessaly::UI::Stitch {

using Tessaly::Stitch::UI::MenuController;

// The discount price replaces the regular one and takes no account of owned patterns; those lower
// the price only when no discount is available.
int AlbumPurchaseView::PriceOf(const Album& album)
{
    return album.DiscountAvailable()
               ? album.NewPrice
               : album.GetPriceWithOwnedPatterns(UserManager::Info().scriptData.patternsOwned);
}

void AlbumPurchaseView::Open(const Album& album, const PatternMetaPtr& patternMeta)
{
    const MenuController* controller = Engine::FindInParents<MenuController>(this);
    const std::vector<PatternMetaPtr> patterns =
        controller ? controller->GetPatterns(album.Id, false) : std::vector<PatternMetaPtr>();

    _patternMeta = patternMeta;
    _album = album;
    _currentAlbum = album;
    // The ad offer depends on a pattern having been passed in, and one press of its button or a
    // purchase withdraws it until the next Open.
    _patternForAdsShown = patternMeta != nullptr;
    _bought = false;
    _waiting = false;
    setVisible(true);
    if (_patternForAdsShown)
        PromoManager::CheckPlacement(AdsLocations::PatternUnlock);

    SetTitle(album.Name);
    SetPrice(PriceOf(album));
    SetPatternsAmount(static_cast<int>(patterns.size()));
    // The preview shows the pattern the player came for, or else the album's first.
    if (!patterns.empty()) {
        _hidden = patterns.front()->Hidden;
        if (PatternTexture::Instance)
            SetPreview(
                PatternTexture::Instance->GetPreview(patternMeta ? patternMeta : patterns.front(), true));
    }
    // A discount without an end date still sets the price but gets no countdown.
    _hasTimer = album.HasDiscount && album.HasEndDiscount;
    emit changed();
    // Called once here so that the label is filled before the first tick.
    Timer();
}

qint64 AlbumPurchaseView::TimeForAvailable() const
{
    if (!_currentAlbum)
        return 0;
    return Engine::Time::UtcNow().msecsTo(
        QDateTime::fromSecsSinceEpoch(_currentAlbum->discountEndTime, Qt::UTC));
}

void AlbumPurchaseView::Timer()
{
    if (!_hasTimer)
        return;
    const qint64 left = TimeForAvailable();
    // Zero still counts as running and shows 0h 0m 0s. Below zero the flag is cleared, and later
    // ticks return at the top.
    if (left < 0) {
        _hasTimer = false;
        // The label shows what a press would now charge.
        SetPrice(PriceOf(*_currentAlbum));
    } else {
        // Hours are not wrapped into days: 90,061,000 ms reads 25h 1m 1s. Fractions of a second
        // are dropped.
        const std::chrono::hh_mm_ss time{std::chrono::milliseconds(left)};
        _timerText = Engine::Format(QCoreApplication::translate("Terms", "{0}h {1}m {2}s"),
                                    time.hours().count(), time.minutes().count(), time.seconds().count());
    }
    emit changed();
}

void AlbumPurchaseView::OnConfirm()
{
    // Blocks a second purchase while one is awaited or after it has succeeded.
    if (!_currentAlbum || _waiting || _bought)
        return;
    // Worked out again at the press, since a discount may have ended since Open. The callback
    // reports this same figure.
    const int price = PriceOf(*_currentAlbum);
    if (UserManager::Info().currencies.Coins < price) {
        setVisible(false);
        Rewards::ShowOutOfCoins();
        return;
    }
    // Checked before waiting is set, because without a manager no answer would come to clear it.
    if (!UserManager::instance)
        return;
    _waiting = true;
    emit changed();
    // The callback gets its own copy, so it does not rely on the member staying the same until the
    // answer.
    const Album album = *_currentAlbum;
    const auto bought = Engine::Guarded(this, [this, album, price] {
        AnalyticsManager::OnAlbumBuy(album.Name, price);
        _waiting = false;
        _bought = true;
        _patternForAdsShown = false;
        emit changed();
    });
    // A refusal leaves the offer as it was.
    const auto refused = Engine::Guarded(this, [this] {
        _waiting = false;
        emit changed();
    });
    UserManager::BuyAlbum(album.Id, bought, refused);
}

void AlbumPurchaseView::OnGetPatternForAds()
{
    // Withdrawn before the ad starts, so the button cannot request a second one.
    _patternForAdsShown = false;
    emit changed();
    if (!_album || !_patternMeta) {
        GLOBAL::Log("AlbumPurchaseView: missing album or pattern meta!");
        GLOBAL::Log(Engine::Format("AlbumPurchaseView:album {0}", _album ? QString::number(_album->Id) : ""));
        GLOBAL::Log(Engine::Format("AlbumPurchaseView:_patternMeta {0}",
                                   _patternMeta ? QString::number(_patternMeta->PatternId) : ""));
        return;
    }
    // Album and pattern are fixed now, so the unlock after the ad concerns what was on offer at
    // the press.
    const Album album = *_album;
    const int patternId = _patternMeta->PatternId;
    RewardedAds::Show(AdsLocations::PatternBuy, "",
                      Engine::Guarded(this,
                                      [this, album, patternId] {
                                          AnalyticsManager::OnPatternUnlocked(patternId, album.Name);
                                          // Kept and sent again when the backend does not answer.
                                          UserManager::UnlockPattern(album.Id, patternId);
                                          if (MenuController::instance)
                                              MenuController::instance->OpenGame(patternId, {}, nullptr,
                                                                                 true);
                                          // Comes last because it destroys this view.
                                          Close();
                                      }),
                      {});
}

void AlbumPurchaseView::Close()
{
    PromoManager::CheckPlacement(AdsLocations::AlbumUnlock);
    Engine::Destroy(this);
}

void AlbumPurchaseView::OpenBoughtAlbum()
{
    // Before a purchase this only closes the window; the album opens only once bought.
    if (_bought && _currentAlbum && MenuController::instance)
        MenuController::instance->OpenAlbum(*_currentAlbum);
    Close();
}

void AlbumPurchaseView::WaitAndClose(double seconds)
{
    CallLater(seconds, [this] { Close(); });
}

} // namespace Tessaly::UI::Stitch
