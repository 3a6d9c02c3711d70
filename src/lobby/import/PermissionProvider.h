#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Behaviour.h"

namespace Platform::Android {

/// Asks the permission activity about runtime permissions, and turns the messages that it sends to this
/// object's name into calls of a listener.
class PermissionProvider : public Engine::Behaviour
{
    Q_OBJECT

public:
    using Listener = std::function<void(const QString& type, const QString& permission, bool status)>;
    using StorageListener = std::function<void(bool)>;

    static constexpr const char* IS_RATIONALE = "IsRationale";
    static constexpr const char* IS_GRANTED = "IsGranted";
    static constexpr const char* IS_PERMISSION = "IsPermission";
    static constexpr const char* ASK = "Ask";
    static constexpr const char* ON_GRANTED = "OnGranted";
    static constexpr const char* ON_DENIED = "OnDenied";

    /// The listener of the last request.
    inline static Engine::PerRun<Listener> OnReceivePermission;
    inline static Engine::PerRun<std::vector<StorageListener>> OnReceiveStoragePermission;

    PermissionProvider() { setObjectName("PermissionProvider"); }

    /// `methodType` is IS_GRANTED or ASK. The listener of the request before hears no more.
    void RequestPermissions(int requestCode, const QString& methodType, Listener action,
                            const QStringList& permissions);
    static void VerifyCamera(StorageListener action) { VerifyStorage(std::move(action)); }
    static void VerifyStorage(StorageListener action);

    // The activity's messages.
    Q_INVOKABLE void IsPermissionGranted(const QString& permission);
    Q_INVOKABLE void IsPermissionDenied(const QString& permission);
    Q_INVOKABLE void IsRationaleGranted(const QString& permission);
    Q_INVOKABLE void IsRationaleDenied(const QString& permission);
    Q_INVOKABLE void OnGranted(const QString& requestCode);
    Q_INVOKABLE void OnDenied(const QString& requestCode);
};

} // namespace Platform::Android
