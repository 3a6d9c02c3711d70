/*
 * Turns calls from buttons and code into requests on PopUpManager's queue. Each request goes in
 * under its type's name, so asking for the same window twice leaves one request waiting, the later
 * one. Rating and links bypass the queue and go to PromoManager and the platform's link opener.
 */
#include "framework/windows/OpenPopUp.h"

#include "economy/promos/PromoManager.h"
#include "framework/ui/CanvasResizingForTablet.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/tutorial/TutorialPageWindow.h"
#include "platform/ILinkOpener.h"
#include "platform/IPermissions.h"
#include "platform/Services.h"

namespace {

void Open(PopUpType type, std::function<void()> agree = {}, std::function<void()> cancel = {},
          QVariant data = {})
{
    PopUpManager::ShowAlert(type, ToString(type), false, " ", 0, std::move(agree), std::move(cancel),
                            std::move(data));
}

void DoNothing() {}

} // namespace

void OpenPopUp::OpenShop(bool openBoosterShop)
{
    // The section travels with the request: the shop's boosters, or its coins.
    Open(CanvasResizingForTablet::HasTabletShape() ? PopUpType::ShopV2 : PopUpType::Shop, {}, {},
         openBoosterShop);
}

void OpenPopUp::OpenSettings()
{
    Open(PopUpType::Settings);
}

void OpenPopUp::OpenSupport()
{
    Open(PopUpType::Support);
}

void OpenPopUp::OpenRateUs()
{
    PromoManager::RateUs("button");
}

void OpenPopUp::OpenImport()
{
    using Platform::IPermissions;
    // Any answer but Granted leads to the explanation, so the import window is never requested
    // without the camera.
    if (Platform::Get<IPermissions>().Request(IPermissions::kCamera) == Platform::PermissionState::Granted)
        Open(PopUpType::Import);
    else
        OpenCameraPermission();
}

void OpenPopUp::OpenCameraPermission()
{
    Open(PopUpType::CameraPermission);
}

void OpenPopUp::OpenTutorial()
{
    // Set before the request, because Open may build the window before it returns.
    TutorialPageWindow::OpenedInTutorialPattern = true;
    Open(PopUpType::Tutorial);
}

void OpenPopUp::ShowDaily()
{
    // Even an empty cancel action counts: WindowView then sets canDecline, and closing runs it
    // rather than the agree action.
    Open(PopUpType::Daily, {}, DoNothing);
}

void OpenPopUp::OpenLanguageSelect()
{
    Open(PopUpType::LanguageSelect, DoNothing, DoNothing);
}

void OpenPopUp::OpenHelp()
{
    OpenHelp(DoNothing);
}

void OpenPopUp::OpenHelp(std::function<void()> closed)
{
    // Confirm runs the agree action and Close the cancel action, so passing the callback as both
    // covers either way out.
    Open(PopUpType::Help, closed, closed);
}

void OpenPopUp::OpenURL(const QString& url)
{
    Platform::Get<Platform::ILinkOpener>().Open(url);
}
