/*
 * Answers two Android-side calls on the desktop by registering functions with the bridge. A
 * permission call is answered at once, with messages sent to the object that the call names. The
 * life-cycle call spawns an ActivityReporter on the persistent layer, which then turns later app
 * pauses into activity events for its listener. Both functions hold the bridge by reference, so it
 * must outlive them.
 */
#include "platform/desktop/android/PermissionClasses.h"

#include "engine/core/App.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Stage.h"
#include "platform/AndroidClasses.h"
#include "platform/IPermissions.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAndroidBridge.h"

namespace Platform {
namespace {

void VerifyPermissions(DesktopAndroidBridge& bridge, const QVariantList& arguments)
{
    // Positions in the argument list. A missing argument reads as an empty value.
    enum Argument { ObjectName, RequestCode, MethodType, Permissions };
    const QString asker = arguments.value(ObjectName).toString();
    const bool asking = arguments.value(MethodType) == "Ask";

    // Starts true, so asking for an empty list ends in OnGranted.
    bool allGranted = true;
    for (const QString& permission : arguments.value(Permissions).toStringList()) {
        const PermissionState state = Get<IPermissions>().Request(permission);
        const bool granted = state == PermissionState::Granted;
        allGranted &= granted;
        if (!asking) {
            // A check gets one reply for each permission, whereas an asking call reports only the
            // refused ones here and sums up at the end. Asking for two, of which the second is
            // ShouldAsk, sends IsRationaleGranted for the second and then OnDenied.
            bridge.SendMessage(asker, granted ? "IsPermissionGranted" : "IsPermissionDenied", permission);
        } else if (!granted) {
            const bool mayAskAgain = state == PermissionState::ShouldAsk;
            bridge.SendMessage(asker, mayAskAgain ? "IsRationaleGranted" : "IsRationaleDenied", permission);
        }
    }
    if (asking)
        bridge.SendMessage(asker, allGranted ? "OnGranted" : "OnDenied",
                           arguments.value(RequestCode).toString());
}

class ActivityReporter : public Engine::Behaviour
{
public:
    void Start(DesktopAndroidBridge& bridge, const QString& listener)
    {
        _bridge = &bridge;
        _listener = listener;
        // The app is already running by now, so the listener is given the opening events it would
        // otherwise miss.
        Report({"Created", "Started", "Resumed"});
    }

protected:
    void OnAppPaused(bool paused) override
    {
        if (!paused)
            return Report({"Started", "Resumed"});
        // The last event depends on whether the app is quitting, so an ordinary pause ends in
        // onActivitySaveInstanceState.
        Report({"Paused", "Stopped", Engine::App::IsQuitting() ? "Destroyed" : "SaveInstanceState"});
    }

private:
    void Report(const QStringList& events)
    {
        for (const QString& event : events)
            _bridge->SendMessage(_listener, "onActivity" + event, {});
    }

    // Not owned, and null until Start, which must run before any event is reported.
    DesktopAndroidBridge* _bridge = nullptr;
    QString _listener;
};

} // namespace

void DefinePermissionClasses(DesktopAndroidBridge& bridge)
{
    bridge.Define(AndroidClasses::kPermissionActivity, "verifyPermissions",
                  [&bridge](const QVariantList& arguments) {
                      VerifyPermissions(bridge, arguments);
                      return QVariant();
                  });
    bridge.Define(AndroidClasses::kLifeCycle, "init", [&bridge](const QVariantList& arguments) {
        Engine::Spawn<ActivityReporter>(Engine::Stage::Instance().PersistentLayer())
            ->Start(bridge, arguments.value(0).toString());
        return QVariant();
    });
}

} // namespace Platform
