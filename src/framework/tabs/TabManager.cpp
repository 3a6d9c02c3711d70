/*
 * Shows a row of tabs on a paging strip that is moved back into place after a move. CreateTabs
 * fits the pooled pages and buttons to the names, then InitTabs fills them and hooks up the
 * scroller. A button click runs SetCurrentTab, which places the target page beside the current one
 * and then starts the movement; a swipe reaches the same two steps through the scroller's start
 * and finish callbacks. Placement depends on the old current tab, so that changes last.
 */
#include "framework/tabs/TabManager.h"

#include "framework/pools/ClassicObjectPool.h"

namespace {

constexpr int kSlots = 3;

} // namespace

void TabManager::CreateTabs(const QStringList& names, const SetElement& onSetElement)
{
    if (Resize(names.size()))
        InitTabs(names, onSetElement);
}

void TabManager::InitTabs(const QStringList& names, const SetElement& onSetElement)
{
    if (!onSetElement)
        return;
    // The set may have shrunk: with tab 4 current and three tabs left, this gives 2.
    _currentTab = Clamped(_currentTab);
    for (int tab = 0; tab < Count(); ++tab) {
        _tabsGOs[tab]->setSize(_tabsGOsParent->size());
        onSetElement(tab, _tabsGOs[tab]);
        // There may be fewer buttons than pages; the lookup then gives null and the page goes
        // without one.
        if (Tab* button = _tabsButtons.value(tab))
            button->Init(
                names.value(tab), [this, tab] { SetCurrentTab(tab); }, tab == _currentTab);
    }
    InitScroller();
    // Needs the scroller on its slot first, since page positions are computed from its current
    // element.
    SetActiveTabs(_currentTab);
    emit tabsChanged();
}

void TabManager::SetCurrentTab(int newTab)
{
    if (_tabsGOs.isEmpty())
        return;
    // Pages are placed from a strip at rest.
    _pageScroller->FinishSnap();
    newTab = Clamped(newTab);
    SetActiveTabs(newTab);
    if (newTab != _currentTab)
        StartTabMovement(newTab);
}

void TabManager::SetActiveTabs(int numTab)
{
    for (int tab = 0; tab < Count(); ++tab)
        _tabsGOs[tab]->setVisible(tab == numTab || tab == _currentTab);
    SetPositionInScroller(_currentTab, 0);
    if (numTab != _currentTab)
        SetPositionInScroller(numTab, numTab > _currentTab ? 1 : -1);
}

void TabManager::SetPositionInScroller(int numTab, int position)
{
    // With a width of 400 and the strip on slot 1, position 1 puts the page at x = 800.
    if (QQuickItem* page = _tabsGOs.value(numTab))
        page->setPosition({_tabsGOsParent->width() * (position + _pageScroller->CurrentElement()), 0});
}

void TabManager::StartTabMovement(int newTab)
{
    if (_tabsGOs.isEmpty())
        return;
    newTab = Clamped(newTab);
    for (int tab = 0; tab < _tabsButtons.size(); ++tab)
        _tabsButtons[tab]->SetLelected(tab == newTab);

    // Moves the strip back to the slot that suits the new tab and places its page there. Going
    // from tab 1 to tab 2 of five slides from slot 1 to slot 2, and this returns the strip to slot
    // 1, with room on both sides again.
    _pageScroller->TweenFinishedAction = [this](int) {
        _pageScroller->ForceSetCurrentElement(CurrentScrollerPos());
        SetActiveTabs(_currentTab);
        _pageScroller->TweenFinishedAction = {};
    };
    // One slot is enough however far apart the tabs are, as the target page already stands next to
    // the current one. Both the slot and the direction are taken from the old tab, so this comes
    // before the assignment.
    if (newTab != _currentTab)
        _pageScroller->SetCurrentElement(CurrentScrollerPos() + (newTab > _currentTab ? 1 : -1), false);
    _currentTab = newTab;
    emit tabsChanged();
}

int TabManager::CurrentScrollerPos() const
{
    // Checked first because a lone tab is also the last one, and its strip has only slot 0. With
    // five tabs, tab 0 uses slot 0, tabs 1 to 3 use slot 1 and tab 4 uses slot 2.
    if (_currentTab == 0)
        return 0;
    return _currentTab == Count() - 1 ? kSlots - 1 : 1;
}

void TabManager::OnCreated()
{
    connect(_tabsGOsParent, &QQuickItem::widthChanged, this, &TabManager::FitPages);
    connect(_tabsGOsParent, &QQuickItem::heightChanged, this, &TabManager::FitPages);
}

bool TabManager::Resize(qsizetype count)
{
    // Surplus entries leave from the end, so the remaining tabs keep their indices.
    while (_tabsGOs.size() > count)
        ClassicObjectPool::PutObject(_pageTemplate, _tabsGOs.takeLast(), false);
    while (_tabsButtons.size() > count)
        ClassicObjectPool::PutObject(_buttonTemplate, _tabsButtons.takeLast(), false);

    while (_tabsGOs.size() < count) {
        QQuickItem* page = ClassicObjectPool::GetObject(_pageTemplate, _tabsGOsParent);
        if (!page)
            return false;
        // Until it is its turn, so that it loads nothing.
        page->setVisible(false);
        _tabsGOs.append(page);
    }
    while (_tabsButtons.size() < count) {
        auto* button = qobject_cast<Tab*>(ClassicObjectPool::GetObject(_buttonTemplate, _tabsButtonsParent));
        if (!button)
            return false;
        _tabsButtons.append(button);
    }
    return true;
}

void TabManager::InitScroller()
{
    // A lone page has no neighbour to swipe to.
    _pageScroller->Init(Count() > 1 ? kSlots : 1);
    _pageScroller->ForceSetCurrentElement(CurrentScrollerPos());
    // Slots are translated relative to the current tab: with tab 2 of five on slot 1, slot 2 means
    // tab 3.
    _pageScroller->MoveStartedAction = [this](int slot) { SetActiveTabs(TabAtSlot(slot)); };
    _pageScroller->MoveFinishedAction = [this](int slot) { StartTabMovement(TabAtSlot(slot)); };
    _pageScroller->CheckMoveFunc = [](bool) { return true; };
}

void TabManager::FitPages()
{
    for (QQuickItem* page : std::as_const(_tabsGOs))
        page->setSize(_tabsGOsParent->size());
    _pageScroller->FinishSnap();
    // The neighbour needs no placing here, as SetActiveTabs positions it when the next move
    // starts.
    SetPositionInScroller(_currentTab, 0);
}
