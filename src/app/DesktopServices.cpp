/*
 * Registers the desktop implementation of each platform interface, so that the rest of the game
 * can ask Platform::Get for the interface. The order matters where one service is handed to
 * another: the Android bridge exists before the share sheet and the permission classes are
 * attached to it, and the backend exists before reachability takes its session. The options supply
 * the platform's name, the backend's address and the link to start with.
 */
#include "app/DesktopServices.h"

#include "app/Options.h"
#include "framework/windows/PopUpManager.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/ads/HouseAds.h"
#include "platform/desktop/android/PermissionClasses.h"
#include "platform/desktop/backend/DesktopBackend.h"
#include "platform/desktop/backend/DesktopWebLoader.h"
#include "platform/desktop/media/DesktopCamera.h"
#include "platform/desktop/media/DesktopGallery.h"
#include "platform/desktop/media/DesktopVideoRecorder.h"
#include "platform/desktop/notifications/DesktopNotifications.h"
#include "platform/desktop/notifications/DesktopSystemSettings.h"
#include "platform/desktop/remote/DesktopDynamicLinks.h"
#include "platform/desktop/remote/DesktopFirebaseApp.h"
#include "platform/desktop/remote/DesktopMessaging.h"
#include "platform/desktop/remote/DesktopRemoteConfig.h"
#include "platform/desktop/share/ShareSheetPage.h"
#include "platform/desktop/signin/DesktopSocialSignIn.h"

using namespace Platform;

// In seconds: how long the link opener's sentence stays up.
constexpr double kUnopenedToastSeconds = 5;

void ProvideDesktopServices(const Options& options)
{
    Provide<IDevice, DesktopDevice>(options.platformName);
    Provide<IAudio, DesktopAudio>();
    // Kept as a reference because the next two calls add to this same bridge.
    DesktopAndroidBridge& bridge = Provide<IAndroidBridge, DesktopAndroidBridge>();
    ShareSheetPage::AnswerOn(bridge);
    DefinePermissionClasses(bridge);
    Provide<ICamera, DesktopCamera>();
    Provide<IGallery, DesktopGallery>();
    Provide<IVideoRecorder, DesktopVideoRecorder>();
    Provide<IPermissions, DesktopPermissions>();
    Provide<ISystemSettings, DesktopSystemSettings>();
    Provide<ILocalNotifications, DesktopNotifications>();
    Provide<IAdMediation, HouseAds>();

    // Reachability is built on this backend's session, so the two lines cannot change places.
    const DesktopBackend& backend = Provide<IBackend, DesktopBackend>(options.backend);
    Provide<IReachability, DesktopReachability>(backend.Session());
    Provide<IWebLoader, DesktopWebLoader>();
    Provide<IFirebaseApp, DesktopFirebaseApp>();
    Provide<IRemoteConfig, DesktopRemoteConfig>(options.backend);
    Provide<IMessaging, DesktopMessaging>();
    Provide<IDynamicLinks, DesktopDynamicLinks>(options.backend, options.link);
    Provide<ISocialSignIn, DesktopSocialSignIn>();

    Provide<IFirebaseAnalytics, DesktopFirebaseAnalytics>();
    Provide<IFacebookEvents, DesktopFacebookEvents>();
    Provide<IAppsFlyer, DesktopAppsFlyer>();
    // The opener is given its way of telling the player as a callback; the sentence is handed on
    // unchanged.
    Provide<ILinkOpener, DesktopLinkOpener>(
        [](const char* sentence) { PopUpManager::ShowInfoField(sentence, kUnopenedToastSeconds); });
}
