#pragma once

#include <QString>

namespace Platform {

enum class PermissionState { Denied = 0, Granted = 1, ShouldAsk = 2 };

/// The device's runtime permissions, by their Android names.
class IPermissions
{
public:
    static constexpr const char* kCamera = "android.permission.CAMERA";

    virtual ~IPermissions() = default;

    /// Asks the player if it must, and returns once there is an answer.
    virtual PermissionState Request(const QString& permission) = 0;
};

} // namespace Platform
