/*
 * Switches the lobby's tabs with an animation and raises the album page, pattern menu and purchase
 * window over them. OpenTab starts AnimateSwitch, which plays the old tab out, waits for TabClosed
 * and only then calls Switch; without an animator Switch runs directly. The MenuController signals
 * connected in OnActivated open and refresh the views in front. _state drives the template's
 * animation, and _currentAlbum remembers which album the page shows.
 */
#include "lobby/tabs/LobbyTabView.h"

#include "backend/boot/GLOBAL.h"
#include "backend/content/AssetProvider.h"
#include "economy/shop/AlbumPurchaseView.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/PatternMenuView.h"
#include "lobby/lists/SeparatePatternListView.h"
#include "lobby/tabs/LobbyTabOpener.h"

namespace Tessaly::Stitch::UI {
namespace {

/// Makes the view from its template unless it is there, and brings it to the front.
template <class View>
View* Raise(Engine::Ref<View>& view, const QString& templateName, QQuickItem* host)
{
    // The view stays null if the template gives none, so callers test the result before use.
    if (!view)
        view = AssetProvider::GetPrefab(templateName).Instantiate<View>(host);
    if (view)
        Engine::BringToFront(view);
    return view;
}

} // namespace

void LobbyTabView::OpenTab(Tessaly::UI::TabOpener* opener)
{
    if (!_lobbyAnimator) {
        GLOBAL::Log("LobbyTabView: Open tab: Animator ref is missing!", LogType::Warning);
        Switch(opener);
        return;
    }
    // Stops a switch still waiting for TabClosed, which would otherwise open its own tab later.
    // With A open and B requested, CurrentTab is still A until the wait ends, so asking for A
    // again takes the second branch and brings A back.
    _switching.Stop();
    if (opener && opener != CurrentTab)
        _switching = StartRoutine(AnimateSwitch(opener));
    else if (_state == LobbyIn)
        Play(LobbyOut, "LobbyOut"); // The switch is given up, so the tab that was leaving comes back.
}

void LobbyTabView::OpenDefaultTab()
{
    GLOBAL::Log("LobbyTabView: OpenDefaultTab");
    if (FirstTab)
        OpenTab(FirstTab);
    for (QQuickItem* tab : {_importTab, _profileTab}) {
        if (tab)
            tab->setVisible(false);
    }
}

void LobbyTabView::SetTitle(const QString& title)
{
    _title = title;
    emit changed();
}

void LobbyTabView::OnOpenAlbum(const Album& album)
{
    if (!Raise(_patternList, "InsideAlbum", this))
        return;
    _currentAlbum = album.Id;
    // CloseAlbum undoes this method: it destroys the page, forgets the album and shows _objMain
    // again.
    _patternList->ExitAction = [this] { CloseAlbum(); };
    _patternList->InitializeAlbum(album);
    if (_objMain)
        _objMain->setVisible(false);
}

void LobbyTabView::UpdatePatterns(int albumId)
{
    if (_patternList && _currentAlbum == albumId)
        _patternList->UpdateAlbum(albumId);
}

void LobbyTabView::OnBuyAlbum(const Album& album)
{
    if (Raise(_albumPurchase, "AlbumBuyConfirm", this))
        _albumPurchase->Open(album, nullptr);
}

void LobbyTabView::OnOpenPatternMenu(const PatternMetaPtr& meta, bool enableClear)
{
    if (Raise(_patternMenu, "PatternMenu", this))
        _patternMenu->Open(meta, enableClear);
}

void LobbyTabView::OnActivated()
{
    TabViewBase::OnActivated();
    if (const MenuController* controller = MenuController::instance) {
        ConnectWhileActive(controller, &MenuController::OnOpenAlbum, &LobbyTabView::OnOpenAlbum);
        ConnectWhileActive(controller, &MenuController::OnBuyAlbum, &LobbyTabView::OnBuyAlbum);
        ConnectWhileActive(controller, &MenuController::OnOpenPatternMenu, &LobbyTabView::OnOpenPatternMenu);
        ConnectWhileActive(controller, &MenuController::OnAlbumUpdated, &LobbyTabView::UpdatePatterns);
        ConnectWhileActive(controller, &MenuController::OnGameStart, [this] { Play(Closing, "CloseTab"); });
    }
    // Album updates are heard only while active, so a page that stayed open catches up here.
    if (_currentAlbum)
        UpdatePatterns(*_currentAlbum);

    // The first tab comes in with the lobby itself, without a switch.
    _switching.Stop();
    Play(Opening, "OpenTab");
    Switch(FirstTab);
}

Engine::Routine LobbyTabView::AnimateSwitch(Tessaly::UI::TabOpener* opener)
{
    Play(LobbyIn, "LobbyIn");
    // Reset before the wait: LobbyStoreOutBehaviour may have left it true, and the wait would then
    // end before the old tab has gone.
    TabClosed = false;
    co_await Engine::Until([] { return *TabClosed; });
    GLOBAL::Log("LobbyTabView: Animation LobbyIn ended");
    Play(LobbyOut, "LobbyOut");
    Switch(opener);
    TabClosed = false;
}

void LobbyTabView::Switch(Tessaly::UI::TabOpener* opener)
{
    TabViewBase::OpenTab(opener);
    // An opener of another type, or null, leaves the title as it is.
    if (const auto* titled = qobject_cast<LobbyTabOpener*>(opener))
        SetTitle(titled->Title);
}

void LobbyTabView::Play(State state, const QString& animation)
{
    GLOBAL::Log("LobbyTabView: Animation " + animation + " started");
    // The state is what the template animates by; the animation name only goes to the log.
    _state = state;
    emit changed();
}

void LobbyTabView::CloseAlbum()
{
    Engine::Destroy(_patternList);
    _currentAlbum.reset();
    if (_objMain)
        _objMain->setVisible(true);
}

} // namespace Tessaly::Stitch::UI
