#include "app/DesktopServices.h"

#include "app/Options.h"
#include "engine/core/Console.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinkOpener.h"

using namespace Platform;

void ProvideDesktopServices(const Options& options)
{
    Provide<IDevice, DesktopDevice>(options.platformName);
    Provide<IFirebaseAnalytics, DesktopFirebaseAnalytics>();
    Provide<IFacebookEvents, DesktopFacebookEvents>();
    Provide<IAppsFlyer, DesktopAppsFlyer>();
    Provide<ILinkOpener, DesktopLinkOpener>(Engine::Console::Info);
}
