/*
 * Opens the app's page in the system settings, logs a failure, and records under PromoManager's
 * key that the permission was asked for.
 */
#include "economy/promos/windows/PermissionView.h"

#include "economy/promos/PromoManager.h"
#include "engine/core/Console.h"
#include "engine/core/Preferences.h"
#include "platform/ISystemSettings.h"
#include "platform/Services.h"

void PermissionView::OpenNativeAppSettings()
{
    if (!Platform::Get<Platform::ISystemSettings>().OpenAppDetails())
        Engine::Console::Error("PermissionView: the app's settings page could not be opened");
    Engine::Preferences::SetInt(PromoManager::kPermissionAskedKey, 1);
}
