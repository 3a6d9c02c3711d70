// The version gate.
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/core/App.h"
#include "engine/core/Preferences.h"
#include "framework/settings/SettingsView.h"
#include "framework/windows/PopUpManager.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

using namespace Engine;

namespace {

// Wait between sending the player to the store and the next version check, which asks again while
// the build is still too old.
constexpr double kAskAgainSeconds = 0.1;
/// How long a banned player's log may take to reach support before the app quits without it.
constexpr double kUploadSeconds = 3;

// The blank lines at the top leave the player room to write above the account and device details.
// "none" stands in when no id was cached.
QString SupportMailBody()
{
    const auto& device = Platform::Get<Platform::IDevice>();
    return " \n \n #" + UserManager::Info().userId +
           "  \n CachedId: " + Preferences::GetString("UserIdCached", "none") +
           " \n Version: " + App::Version() + " \n  Device: " + device.Model() +
           " \n OS: " + device.OperatingSystem();
}

void ShowBan(GLOBAL* bootstrap, const QString& supportEmail)
{
    // The address is captured by value because the alert is answered after ShowBan has returned.
    const auto writeToSupport = Guarded(bootstrap, [bootstrap, supportEmail] {
        Tessaly::UI::Stitch::SettingsView::SendEmail(supportEmail, "Support", SupportMailBody(), App::Quit);
        // The second way out: the app quits after 3 seconds even if the callback handed to
        // SendEmail has not run by then.
        bootstrap->CallLater(kUploadSeconds, App::Quit);
    });
    PopUpManager::ShowAlert(PopUpType::SystemMessage, "Account Blocked", false,
                            QT_TRANSLATE_NOOP("Terms", "This account restricted! Please, contact Support"), 0,
                            writeToSupport, App::Quit);
}

void OfferUpdate(std::function<void()> agree)
{
    PopUpManager::ShowAlert(
        PopUpType::SystemMessage, "UpdateAvailable", false,
        QT_TRANSLATE_NOOP("Terms", "The game has been updated! Please download the latest version."), 0,
        std::move(agree));
}

} // namespace

// The order of the tests matters. "Banned" is a marker and not a version, so it is tested before
// anything is compared. A build below MinVersion is stopped at BadVersion, while one that is only
// below AvailableVersion gets the offer and keeps its launch stage.
void GLOBAL::VersionCheck()
{
    const GeneralConfig& config = generalGameConfig->Value();
    const QString current = " and current: " + App::Version();
    if (config.AvailableVersion == "Banned") {
        ShowBan(this, config.SupportEmail);
        _currentStage = LaunchStages::BadVersion;
    } else if (GeneralConfig::OurLesssThan(config.MinVersion)) {
        Log("MinVersion: " + config.MinVersion + current, LogType::Warning);
        // Agreeing does not lift the block: the check runs again and reads the configuration
        // afresh.
        OfferUpdate(Guarded(this, [this] {
            GoToStore();
            CallLater(kAskAgainSeconds, [this] { VersionCheck(); });
        }));
        _currentStage = LaunchStages::BadVersion;
    } else if (GeneralConfig::OurLesssThan(config.AvailableVersion)) {
        Log("Available Version: " + config.AvailableVersion + current, LogType::Warning);
        // GoToStore needs no object, so it is passed without a guard.
        OfferUpdate(GoToStore);
    }
}
