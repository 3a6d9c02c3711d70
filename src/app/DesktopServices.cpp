#include "app/DesktopServices.h"

#include "app/Options.h"
#include "engine/core/Console.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "platform/desktop/ads/HouseAds.h"
#include "platform/desktop/notifications/DesktopNotifications.h"
#include "platform/desktop/notifications/DesktopSystemSettings.h"

using namespace Platform;

void ProvideDesktopServices(const Options& options)
{
    Provide<IDevice, DesktopDevice>(options.platformName);
    Provide<ISystemSettings, DesktopSystemSettings>();
    Provide<ILocalNotifications, DesktopNotifications>();
    Provide<IAdMediation, HouseAds>();
    Provide<IFirebaseAnalytics, DesktopFirebaseAnalytics>();
    Provide<IFacebookEvents, DesktopFacebookEvents>();
    Provide<IAppsFlyer, DesktopAppsFlyer>();
    Provide<ILinkOpener, DesktopLinkOpener>(Engine::Console::Info);
}
