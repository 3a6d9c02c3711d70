/*
 * Runs the page of one album: it lays out the pattern tiles, sells the album for coins and shows
 * when it is unlocked. InitializeAlbum stores the metas and gives the placer their ratios, and
 * SetElement binds a tile to each index the placer hands back. A purchase for coins and an
 * unlocking by ads arrive by separate paths, ConfirmPurchase and AlbumAnswered, and both end in
 * ShowUnlocked.
 */
#include "lobby/lists/SeparatePatternListView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "economy/promos/PromoManager.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/Console.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/PatternView.h"

namespace Tessaly::Stitch::UI {

void SeparatePatternListView::InitializeAlbum(const Album& album)
{
    _patternMetas = Summarise(album);
    if (!_placer) {
        Engine::Console::Info("pattern placing components is not asigned");
        return;
    }
    _placer->SetElementsRatios(PatternView::RatiosOf(_patternMetas),
                               [this](int index, QQuickItem* element) { SetElement(index, element); });
}

void SeparatePatternListView::SetElement(int index, QQuickItem* element)
{
    auto* tile = qobject_cast<PatternView*>(element);
    // Indices are checked against the metas of the moment, which a later InitializeAlbum may have
    // replaced.
    if (tile && index >= 0 && index < std::ssize(_patternMetas))
        tile->SetPattern(_patternMetas[index], &OnPatternClick, _currentAlbum->Id, true);
}

void SeparatePatternListView::OnPatternClick(PatternView* tile)
{
    tile->OpenPattern();
}

void SeparatePatternListView::StartAnim(bool open)
{
    _open = open;
    emit openChanged();
    PromoManager::CheckPlacement(open ? AdsLocations::AlbumUnlock : AdsLocations::Lobby);
}

void SeparatePatternListView::OnExit()
{
    if (ExitAction)
        ExitAction();
}

void SeparatePatternListView::OpenBuyAlbumWindow()
{
    if (!_patternMetas.empty())
        MenuController::instance->BuyAlbum(_currentAlbum->Id, nullptr);
}

void SeparatePatternListView::BuyCurrentAlbum()
{
    if (!IsForSale() || _buying)
        return;
    // Refreshed first, so that the coins are compared with the current price and the same price is
    // reported.
    UpdatePrice();
    if (UserManager::Info().currencies.Coins < Price()) {
        Rewards::ShowOutOfCoins();
        return;
    }

    // Blocks a second purchase until one of the two callbacks below clears it; after a failure the
    // player can try again.
    _buying = true;
    // Name and price are copied, since the page may show another album when the answer comes. The
    // report stands outside the guarded call because it needs nothing of the page.
    UserManager::BuyAlbum(
        _currentAlbum->Id,
        [name = _currentAlbum->Name, price = Price(),
         confirm = Engine::Guarded(this, [this] { ConfirmPurchase(); })] {
            AnalyticsManager::OnAlbumBuy(name, price);
            confirm();
        },
        Engine::Guarded(this, [this] { _buying = false; }));
}

void SeparatePatternListView::OnCreated()
{
    if (MenuController::instance)
        return;
    Engine::Console::Info("Controller missed");
    setVisible(false);
}

void SeparatePatternListView::OnActivated()
{
    AlbumSummary::OnActivated();
    // A page that is opened on a first launch may be ahead of its patterns' metas.
    ConnectWhileActive(MenuController::instance.Get(), &MenuController::OnAlbumsSetted, [this] {
        if (_currentAlbum)
            UpdateAlbum(_currentAlbum->Id);
    });
    // Connected after the lobby controller, so the page already shows the album as the answer left it.
    ConnectWhileActive(UserManager::Events(), &UserEvents::onAlbumBought,
                       &SeparatePatternListView::AlbumAnswered);
    emit scrollToTop();
    StartAnim(true);
}

void SeparatePatternListView::OnDeactivated()
{
    emit scrollToTop();
    // Leaving after a purchase skips this placement.
    if (!_justBuyed)
        PromoManager::CheckPlacement(AdsLocations::AlbumClose);
}

void SeparatePatternListView::ConfirmPurchase()
{
    _buying = false;
    _justBuyed = true;
    ShowUnlocked();
}

void SeparatePatternListView::AlbumAnswered(int albumId)
{
    // TakeAdReport stands last, so it is called only for the album on this page, and an answer
    // without an ad report ends here.
    if (!_currentAlbum || _currentAlbum->Id != albumId || !TakeAdReport(albumId))
        return;
    // The last ad unlocks the album as a purchase does; the others only move its count on.
    if (std::ranges::count(UserManager::Info().scriptData.albumsOwned, albumId) > 0)
        ShowUnlocked();
}

void SeparatePatternListView::ShowUnlocked()
{
    if (!_albumConfirm)
        return;
    // The window is filled before it is shown, and it shares ownership of the cover, if there is
    // one.
    _albumConfirm->UpdateInfo(Cover() ? Cover()->shared_from_this() : nullptr, _currentAlbum->Name);
    _albumConfirm->setVisible(true);
}

} // namespace Tessaly::Stitch::UI
