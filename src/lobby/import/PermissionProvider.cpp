/*
 * Sends permission requests to the Android permission activity and passes its replies to a single
 * stored listener. RequestPermissions stores the listener and then calls the activity, whose
 * replies arrive later as calls of the invokable methods. Those funnel through Answer, which logs
 * the reply and hands on its type, the permission and a status.
 */
#include "lobby/import/PermissionProvider.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "platform/AndroidClasses.h"
#include "platform/IAndroidBridge.h"
#include "platform/Services.h"

namespace Platform::Android {
namespace {

void Answer(const QString& logLine, const QString& type, const QString& permission, bool status)
{
    // The reply is logged before the listener is looked at, so it leaves a trace even when nobody
    // listens.
    GLOBAL::Log(logLine);
    // A copy, since the listener may replace itself with a further request.
    if (const PermissionProvider::Listener listener = *PermissionProvider::OnReceivePermission)
        listener(type, permission, status);
}

} // namespace

void PermissionProvider::RequestPermissions(int requestCode, const QString& methodType, Listener action,
                                            const QStringList& permissions)
{
    // The listener is in place before the activity is called, so even a reply that comes during
    // that call finds it.
    OnReceivePermission = std::move(action);
    GLOBAL::Log(Engine::Format("[PermissionProvider] Requesting permissions: {0}", requestCode) +
                permissions.join(""));
    Get<IAndroidBridge>().CallStatic(AndroidClasses::kPermissionActivity, "verifyPermissions",
                                     {objectName(), requestCode, methodType, permissions});
}

void PermissionProvider::VerifyStorage(StorageListener action)
{
    Engine::Console::Info("[PermissionProvider] VerifyStorage");
    OnReceiveStoragePermission->push_back(std::move(action));
}

void PermissionProvider::IsPermissionGranted(const QString& permission)
{
    Answer("granted: " + permission, IS_PERMISSION, permission, true);
}

void PermissionProvider::IsPermissionDenied(const QString& permission)
{
    Answer("Denied: " + permission, IS_PERMISSION, permission, false);
}

void PermissionProvider::IsRationaleGranted(const QString& permission)
{
    Answer(" IsRationaleGranted: " + permission, IS_RATIONALE, permission, true);
}

void PermissionProvider::IsRationaleDenied(const QString& permission)
{
    Answer("IsRationaleDenied: " + permission, IS_RATIONALE, permission, false);
}

void PermissionProvider::OnGranted(const QString& requestCode)
{
    // This reply carries a request code instead of a permission name, so the listener gets an
    // empty permission and the code goes to the log alone.
    Answer("OnGranted: " + requestCode, ON_GRANTED, {}, true);
}

void PermissionProvider::OnDenied(const QString& requestCode)
{
    Answer("OnDenied: " + requestCode, ON_DENIED, {}, false);
}

} // namespace Platform::Android
