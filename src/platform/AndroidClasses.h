#pragma once

/// The Android classes of the game's own package, as IAndroidBridge takes their names.
namespace Platform::AndroidClasses {

inline constexpr const char* kPermissionActivity = "com.tessaly.permissionprovider.PermissionActivity";
inline constexpr const char* kLifeCycle = "com.tessaly.permissionprovider.LifeCycle";
inline constexpr const char* kShare = "com.tessaly.share.ShareIntents";

} // namespace Platform::AndroidClasses
