/*
 * Copies the player's details, currencies and pattern counts into the fields that the template
 * shows. Refresh does all the copying; it runs on activation, on a details event, and when OnFrame
 * sees that the sign-in or the daily state differs from its copy.
 */
#include "lobby/tabs/ProfileView.h"

#include "backend/account/UserManager.h"
#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {

void ProfileView::OnSignIn()
{
    if (UserManager::instance)
        UserManager::instance->FB_LoginBtn();
}

void ProfileView::OnActivated()
{
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &ProfileView::Refresh);
    Refresh();
}

void ProfileView::OnFrame()
{
    // Neither signing out nor a new day raises an event.
    if (UserManager::fb_logged() != _signedIn || UserManager::Info().DailyAvailable() != _dailyAvailable)
        Refresh();
}

void ProfileView::Refresh()
{
    const UserInfo& player = UserManager::Info();
    _displayName = player.DisplayName;
    _signedIn = UserManager::fb_logged();
    _dailyAvailable = player.DailyAvailable();
    _shields = player.currencies.Shields;
    _cleaners = player.currencies.Cleaners;
    _bombs = player.currencies.Bombs;

    if (const MenuController* controller = MenuController::instance) {
        const std::vector<PatternMetaPtr> imported = controller->GetImportedPatterns();
        // Imported patterns are held in a list of their own, so both sources are added: 3 from
        // GetPatternsByState and 2 imported ones in the same state give 5.
        const auto count = [&](PatternStates state) {
            return static_cast<int>(std::ssize(controller->GetPatternsByState(state)) +
                                    std::ranges::count(imported, state, &PatternMeta::PatternState));
        };
        _completed = count(PatternStates::Completed);
        _inProgress = count(PatternStates::InProgress);
        _albums = static_cast<int>(controller->GetAlbumsByAvailability(false, true).size());
    }
    emit changed();
}

} // namespace Tessaly::Stitch::UI
