/*
 * Saves a file to the platform's gallery and turns each outcome into a message for the player.
 * Save tries first and asks for permission only if the answer calls for it, then tries once more;
 * ShowDenied and ShowNotSaved word the failures, the latter also for callers that fail before they
 * reach the gallery.
 */
#include "lobby/share/GalleryAccess.h"

#include "backend/boot/GLOBAL.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "framework/windows/OpenPopUp.h"
#include "framework/windows/PopUpManager.h"
#include "platform/IGallery.h"
#include "platform/Services.h"

#include <QFileInfo>

using Platform::IGallery;
using Platform::PermissionState;

namespace GalleryAccess {
namespace {
constexpr double kToastSeconds = 2;
}

void Save(const QString& path, bool video)
{
    auto& gallery = Platform::Get<IGallery>();
    // Runs at most twice, and each result carries both the permission and the error.
    const auto save = [&] {
        return gallery.Save(path, Engine::App::ProductName(), QFileInfo(path).fileName(), video);
    };
    IGallery::Saved saved = save();
    if (saved.permission == PermissionState::Denied)
        return OpenPopUp::OpenCameraPermission();
    // If the player refuses, `saved` keeps ShouldAsk from the first try and ends in ShowDenied
    // below.
    if (saved.permission == PermissionState::ShouldAsk &&
        gallery.RequestPermission() == PermissionState::Granted)
        saved = save();

    if (saved.permission != PermissionState::Granted)
        return ShowDenied();
    // The error counts only from here on, where the permission is known to be granted.
    if (!saved.error.isEmpty())
        return ShowNotSaved(saved.error);
    Engine::Console::Info("The gallery has taken " + path);
    PopUpManager::ShowInfoField(QT_TRANSLATE_NOOP("Terms", "Saved to gallery"), kToastSeconds);
}

void ShowDenied()
{
    PopUpManager::ShowInfoField(QT_TRANSLATE_NOOP("Terms", "Access to gallery denied"), kToastSeconds);
}

void ShowNotSaved(const QString& reason)
{
    PopUpManager::ShowInfoField(QT_TRANSLATE_NOOP("Terms", "Faild to save to gallery"), kToastSeconds);
    GLOBAL::Log(reason);
}

} // namespace GalleryAccess
