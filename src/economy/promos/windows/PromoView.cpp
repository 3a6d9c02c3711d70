/*
 * Fills and runs the generic promotion window. For the two album types, SetData picks an album and
 * SetInfo derives the title, pattern, countdown and price from it; other types skip this and use
 * the fan page or invitation actions. While the window is active, account events refresh the
 * album's state and close the window once that album is bought. Most of the album code relies on
 * _currentAlbum being set, which the entry points check before they call the private helpers.
 */
#include "economy/promos/windows/PromoView.h"

#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/promos/PromoManager.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "framework/windows/PopUpManager.h"
#include "game/builder/PatternTexture.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/AlbumSummary.h"
#include "lobby/share/ShareRequest.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

#include <QCoreApplication>

using Engine::Format;
using Tessaly::Stitch::UI::MenuController;

namespace {

constexpr double kShareDelaySeconds = 0.1;
constexpr QColor kSaleEndedColor(107, 47, 22);

// At least one, because WatchAd divides by it; an album with an amount of 0 counts as needing one
// ad.
int AdsNeeded(const Album& album)
{
    return std::max(1, album.AdsAmount);
}

// An album without an entry in the player's parts has had no ads watched yet.
int AdsWatched(const Album& album)
{
    const std::vector<AlbumPart>& parts = UserManager::Info().scriptData.albumsParts;
    const auto part = std::ranges::find(parts, album.Id, &AlbumPart::_id);
    return part == parts.end() ? 0 : part->pieces;
}

} // namespace

void PromoView::OnActivated()
{
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &PromoView::UpdateAlbum);
    ConnectWhileActive(UserManager::Events(), &UserEvents::onAlbumBought, &PromoView::AlbumBought);
}

void PromoView::SetData(const CallObject& request)
{
    PromoWindow::SetData(request);
    const bool onSale = IsOfType(PromoTypes::SaleAlbum);
    if (!onSale && !IsOfType(PromoTypes::AlbumByAdd))
        return;
    // The album is copied, so the window doesn't hold on to the pointer. When none is found,
    // SetInfo closes the window.
    if (const Album* album =
            onSale ? MenuController::AlbumCanBeWatchedSale() : MenuController::AlbumCanBeWatched())
        _currentAlbum = *album;
    SetInfo();
}

// UpdateAlbum comes last: it works out price and ownership, and its signal also publishes the
// fields set before it.
void PromoView::SetInfo()
{
    if (!_currentAlbum) {
        Close();
        return;
    }
    const Album& album = *_currentAlbum;
    _title = album.Name;
    _adsAvailable = album.AdsAvailable;
    ShowFirstPattern();
    Timer();
    UpdateAlbum();
}

// Needs _currentAlbum. The discount price is taken as it is; owned patterns lower only the regular
// price.
int PromoView::PriceNow() const
{
    const Album& album = *_currentAlbum;
    return album.DiscountAvailable()
               ? album.NewPrice
               : album.GetPriceWithOwnedPatterns(UserManager::Info().scriptData.patternsOwned);
}

void PromoView::SetPrice()
{
    const Album& album = *_currentAlbum;
    _discount = album.DiscountAvailable();
    // What the buy button shows is what a press takes.
    _price = PriceNow();
    if (_discount) {
        _oldPrice = album.Price;
        // The product is computed in 64 bits and the quotient is cut to a whole number: from 300
        // down to 200 gives 10000 / 300, shown as "-33%". The lower bound of 1 keeps a price of 0
        // from dividing by zero.
        _discountPercentText =
            Format("-{0}%", qint64{album.Price - album.NewPrice} * 100 / std::max(1, album.Price));
    }
}

void PromoView::ShowFirstPattern()
{
    if (!MenuController::instance)
        return;
    const std::vector<PatternMetaPtr> patterns =
        MenuController::instance->GetPatterns(_currentAlbum->Id, false);
    _description = Format(QCoreApplication::translate("Terms", "{0} patterns"), patterns.size());
    if (patterns.empty())
        return;
    // A hidden first pattern gets no icon, so its picture is not given away.
    _hidden = patterns.front()->Hidden;
    if (!_hidden && PatternTexture::Instance)
        _albumIcon = PatternTexture::Instance->GetPreview(patterns.front(), true);
}

// Also runs on every change of the account details, which can come before an album is chosen,
// hence the check.
void PromoView::UpdateAlbum()
{
    if (!_currentAlbum)
        return;
    _owned = std::ranges::count(UserManager::Info().scriptData.albumsOwned, _currentAlbum->Id) > 0;
    // A pattern unlocked on its own lowers the album's price.
    SetPrice();
    // Two ads watched out of five reads "2/5".
    if (_currentAlbum->AdsAvailable)
        _adAmountText = Format("{0}/{1}", AdsWatched(*_currentAlbum), AdsNeeded(*_currentAlbum));
    emit changed();
}

void PromoView::AlbumBought(int albumId)
{
    if (!_currentAlbum || _currentAlbum->Id != albumId)
        return;
    // The purchase event names an album, so buying another one leaves this window alone.
    if (OpenAlbumIfOwned)
        OpenAlbumInLobby();
    PopUpManager::Close();
}

void PromoView::Timer()
{
    if (_currentAlbum && IsOfType(PromoTypes::SaleAlbum))
        TimeForAvailable();
}

void PromoView::TimeForAvailable()
{
    // A discount without an end has no countdown, and never ends.
    if (!_currentAlbum->HasEndDiscount) {
        _timerText.clear();
        emit changed();
        return;
    }
    const qint64 remaining = _currentAlbum->discountEndTime - Engine::Time::UtcNow().toSecsSinceEpoch();
    // Zero seconds still counts as running and shows "0h 0m 0s"; the ended text starts one second
    // later.
    if (remaining < 0) {
        _timerText = QCoreApplication::translate("Terms", "THIS ALBUM is now available in the store!");
        _timerColor = kSaleEndedColor;
        // SetPrice recomputes _discount, so once the album reports no discount, later ticks skip
        // this step.
        if (_discount)
            SetPrice();
    } else {
        _timerText = QCoreApplication::translate("Terms", "Time left ") + CountdownText(remaining);
        _timerColor = Qt::red;
    }
    emit changed();
}

void PromoView::OnBuy()
{
    if (!_currentAlbum)
        return;
    // The price is worked out afresh rather than read from _price, so a discount that ended since
    // the last refresh is not applied.
    if (UserManager::Info().currencies.Coins < PriceNow()) {
        PopUpManager::ShowAlert(PopUpType::Shop, "buy album", true, " ");
        PopUpManager::Close();
        OpenAlbumInLobby();
        return;
    }
    UserManager::BuyAlbum(_currentAlbum->Id);
    // The agree action runs at once and leaves the window open; closing is left to AlbumBought,
    // when the purchase event arrives.
    SuccessButNotClosed();
}

void PromoView::WatchAd()
{
    if (!_currentAlbum || !IsOfType(PromoTypes::AlbumByAdd))
        return;
    const Album& album = *_currentAlbum;
    // Reports one ad's share of the full price in whole coins: 500 over 5 ads gives 100, and 100
    // over 3 gives 33.
    Tessaly::Stitch::UI::AlbumSummary::ReportAd(album, album.Price / AdsNeeded(album));
    Confirm();
    OpenAlbumInLobby();
}

void PromoView::OpenAlbumInLobby() const
{
    if (MenuController::instance)
        MenuController::instance->OpenAlbum(*_currentAlbum);
}

void PromoView::SuccessButNotClosed()
{
    if (data && data->success)
        data->success();
}

void PromoView::OpenFanPage()
{
    // The promotion counts as used on the press itself, whatever becomes of the link.
    if (_promoData)
        PromoManager::PromoUsed(*_promoData);
    Platform::Get<Platform::ILinkOpener>().Open(GeneralGameConfig::Instance().Value().FanUrl);
    Close();
}

void PromoView::Invite()
{
    // The link arrives through a callback. It must be stored before Share runs, since Share takes
    // its text from _link.
    PromoManager::CreateLink("invite", UserManager::Info().userId,
                             Engine::Guarded(this, [this](const QString& link) {
                                 _link = link;
                                 CallLater(kShareDelaySeconds, [this] { Share(); });
                             }));
}

void PromoView::Share()
{
    ShareRequest()
        .SetText(_link)
        .SetTitle(Engine::App::ProductName())
        .SetSubject(QCoreApplication::translate("Terms", "sharing"))
        .Share(ShareNetworks::All);
    Engine::Console::Info("went through");
}
