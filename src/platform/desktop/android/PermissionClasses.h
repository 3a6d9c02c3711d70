#pragma once

namespace Platform {

class DesktopAndroidBridge;

/// Defines the permission activity, which answers from IPermissions, and the life-cycle class, which
/// reports the app's pauses as an activity's.
void DefinePermissionClasses(DesktopAndroidBridge& bridge);

} // namespace Platform
