/*
 * Closes the current tab before opening another; null or the tab already open changes nothing.
 */
#include "lobby/tabs/TabViewBase.h"

namespace Tessaly::Stitch::UI {

void TabViewBase::OpenTab(Tessaly::UI::TabOpener* opener)
{
    if (!opener || opener == CurrentTab)
        return;
    if (CurrentTab)
        CurrentTab->SetActive(false, {});
    opener->SetActive(true, {});
    CurrentTab = opener;
}

void TabViewBase::OnActivated()
{
    // A tab opened earlier stays open on reactivation.
    if (!CurrentTab && FirstTab)
        OpenTab(FirstTab);
}

} // namespace Tessaly::Stitch::UI
