/*
 * Brings up the social SDK once per module, sends the app events that the SDK does not log itself,
 * and signs a returning player in. The steps are static because SDK callbacks carry no object;
 * they reach the module through _instance. A token from a sign-in or a refresh goes to the
 * backend, and each ending of the attempt leads to CompleteInitialization.
 */
#include "backend/social/FacebookModule.h"

#include "backend/client/GSServer.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "platform/IFacebookEvents.h"
#include "platform/ISocialSignIn.h"
#include "platform/Services.h"

using namespace Engine;
using Platform::ISocialSignIn;

namespace {

/// The app event of the first launch on a device, and the preference that says it was sent.
const char* const APP_INSTALL = "fb_mobile_first_app_launch";
/// The preference of a player who signed in on this device and did not sign out.
const char* const WAS_LOGGED = "fb_was_logged";

ISocialSignIn& SignIn()
{
    return Platform::Get<ISocialSignIn>();
}

Platform::IFacebookEvents& AppEvents()
{
    return Platform::Get<Platform::IFacebookEvents>();
}

/// False, with the attempt ended, when the sign-in gave no token.
bool ConnectToBackend(const ISocialSignIn::Result& result)
{
    // A result without an error can still lack a token, so both are tested.
    if (!result.error.isEmpty() || result.accessToken.isEmpty()) {
        FacebookModule::CompleteInitialization();
        return false;
    }
    // Success and failure share one callback: the backend's refusal must not keep the module from
    // becoming initialised.
    GSServer::FacebookLogin(result.accessToken, FacebookModule::CompleteInitialization,
                            FacebookModule::CompleteInitialization);
    return true;
}

} // namespace

void FacebookModule::Init()
{
    Console::Info("FacebookModule: Init");
    _instance = this;
    // The exchange yields the old value, so the first call passes and a repeated one stops here. A
    // new module starts with false and, if the SDK is already up, goes straight to Initted.
    if (std::exchange(_fbInitSend, true))
        return;
    if (SignIn().IsInitialized())
        Initted();
    else
        SignIn().Initialize(Initted);
}

void FacebookModule::Initted()
{
    Console::Info("FacebookModule: Initted");
    if (!AppEvents().LogsAutomatically()) {
        if (!Preferences::Has(APP_INSTALL)) {
            // The mark is written before the event is logged, so the event is attempted at most
            // once while the preference survives.
            Preferences::SetInt(APP_INSTALL, 1);
            AppEvents().LogAppEvent(APP_INSTALL);
        }
        AppEvents().ActivateApp();
    }
    if (WasLogged())
        Login();
    else
        CompleteInitialization();
}

void FacebookModule::CompleteInitialization()
{
    Console::Info("FacebookModule: InitializationCompleted");
    // Ref tests false when no module is there, and a late callback then changes nothing.
    if (_instance)
        _instance->Initialized = true;
}

bool FacebookModule::WasLogged()
{
    return Preferences::Has(WAS_LOGGED);
}

void FacebookModule::Login()
{
    Console::Info(Format("FacebookModule: Login {0}", SignIn().IsLoggedIn()));
    // A live SDK session needs only a fresh token, without the permission request. This path
    // leaves WAS_LOGGED as it is.
    if (SignIn().IsLoggedIn()) {
        Console::Info("FacebookModule: already login");
        SignIn().RefreshAccessToken([](const ISocialSignIn::Result& result) {
            Console::Info("FacebookModule: OnTokenResfreshed");
            ConnectToBackend(result);
        });
        return;
    }
    SignIn().LogInWithReadPermissions([](const ISocialSignIn::Result& result) {
        if (!ConnectToBackend(result))
            return;
        // Set as soon as there is a token, without waiting for the backend's answer, so the next
        // start signs in again even if the backend refused.
        Preferences::SetInt(WAS_LOGGED, 1);
        Console::Info("FacebookModule: Logined");
    });
}

void FacebookModule::Logout()
{
    Console::Info(Format("FacebookModule: Connect_FB {0}", SignIn().IsLoggedIn()));
    if (!SignIn().IsLoggedIn())
        return;
    Console::Info("FacebookModule: LogOut");
    SignIn().LogOut();
    Preferences::Delete(WAS_LOGGED);
}

void FacebookModule::OnAppPaused(bool paused)
{
    if (!paused && SignIn().IsInitialized() && !AppEvents().LogsAutomatically())
        AppEvents().ActivateApp();
}
