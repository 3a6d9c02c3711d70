/*
 * Ties a sign-in and a sign-out button to the state of the registered FacebookManager. At the
 * first frame the shared base sets the button's visibility and subscribes to the login and logout
 * events; each subclass supplies the condition. A click looks the manager up again, and does
 * nothing without a network.
 */
#include "backend/social/FacebookButtons.h"

#include "backend/network/NetworkManager.h"
#include "backend/social/FacebookManager.h"
#include "engine/core/Console.h"
#include "framework/services/ServiceLocator.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Tessaly::Facebook {

void FacebookButton::OnFirstFrame()
{
    ButtonClickListener::OnFirstFrame();
    const auto* manager = ServiceLocator::Get<FacebookManager>();
    if (!manager)
        return;
    // The same check serves both events and the first look, so a sign-in that ended before this
    // frame counts too. The captured manager is also the sender, so no call outlives it.
    const auto updateVisibility = [this, manager] { Button()->setVisible(IsOfUse(*manager)); };
    connect(manager, &FacebookManager::LoginEvent, this, updateVisibility);
    connect(manager, &FacebookManager::LogoutEvent, this, updateVisibility);
    updateVisibility();
}

FacebookManager* FacebookButton::ManagerIfConnected()
{
    auto* network = ServiceLocator::Get<Network::NetworkManager>();
    return network && network->CheckNetworkConnection(true) ? ServiceLocator::Get<FacebookManager>()
                                                            : nullptr;
}

void FacebookButtonLogin::OnButtonClick()
{
    Engine::Console::Info("FacebookButtonLogin.Click");
    if (FacebookManager* manager = ManagerIfConnected())
        manager->Login();
}

bool FacebookButtonLogin::IsOfUse(const FacebookManager& manager) const
{
    // Either flag alone hides the button.
    return !manager.LoginCompleted && !manager.LoginProcessed;
}

void FacebookButtonLogout::OnButtonClick()
{
    Engine::Console::Info("FacebookButtonLogout.Click");
    if (FacebookManager* manager = ManagerIfConnected())
        manager->Logout();
}

bool FacebookButtonLogout::IsOfUse(const FacebookManager& manager) const
{
    // A web player stays signed in with its page.
    return manager.LoginCompleted && !Platform::Get<Platform::IDevice>().IsWeb();
}

} // namespace Tessaly::Facebook
