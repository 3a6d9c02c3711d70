/*
 * Runs the bootstrap's per-frame work, its reaction to pauses and the reconnect, and keeps the two
 * play modes. A mode lives in memory and is written to the preferences when set; the launch
 * applies modes again once its configuration is settled. Coming back from a long pause only raises
 * a flag, which the next frame turns into a reconnect. That routine updates the modules one after
 * another behind the wait screen and then loads the lobby.
 */
#include "backend/boot/GLOBAL.h"

#include "backend/config/GeneralGameConfig.h"
#include "backend/content/AssetProvider.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/loading/SplashScreen.h"
#include "framework/ui/IPhoneXShiftBehaviour.h"
#include "framework/variables/ScriptableVariables.h"
#include "lobby/library/MenuController.h"
#include "platform/IDevice.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"

#include <cmath>

using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
using namespace Engine;

namespace {

const char* const kKeyForHoldMode = "HoldToDraw";
const char* const kKeyForRestricted = "Restricted";
const char* const kKeyForStatusBar = "BarX";
constexpr int kMostUnsavedEntries = 20;
constexpr double kReconnectPatienceSeconds = 5;

PerRun<bool> holdMode;
PerRun<bool> restricted;

} // namespace

GLOBAL::GLOBAL() : generalGameConfig(&GeneralGameConfig::Instance()) {}

void GLOBAL::Log(const QString& newMessage, LogType type)
{
    logger.Append(newMessage, type);
}

void GLOBAL::SaveLog()
{
    logger.Save();
}

bool GLOBAL::OneHand()
{
    return holdMode;
}

void GLOBAL::SetOneHand(bool on)
{
    holdMode = on;
    Preferences::SetInt(kKeyForHoldMode, on ? 1 : 0);
}

bool GLOBAL::Restricted()
{
    return restricted;
}

void GLOBAL::SetRestricted(bool on)
{
    restricted = on;
    Preferences::SetInt(kKeyForRestricted, on ? 1 : 0);
}

void GLOBAL::ApplyModes()
{
    SetHoldMode();
    SetRestrictedMode();
    SetIosStatusBar();
}

void GLOBAL::SetHoldMode()
{
    // With neither a stored choice nor a remote value the mode keeps what it had, so applying the
    // modes again on a relaunch does not reset it.
    holdMode = FirebaseRemoteConfigExtension::GetSwitch("HoldMode", kKeyForHoldMode).value_or(holdMode);
}

void GLOBAL::SetRestrictedMode()
{
    restricted =
        FirebaseRemoteConfigExtension::GetSwitch("Restricted", kKeyForRestricted).value_or(restricted);
}

void GLOBAL::SetIosStatusBar()
{
    // A stored value wins, and just 1 shows the bar. Otherwise the configuration decides, so it
    // has to be loaded first.
    IPhoneXShiftBehaviour::ShowStatusBar = Preferences::Has(kKeyForStatusBar)
                                               ? Preferences::GetInt(kKeyForStatusBar) == 1
                                               : generalGameConfig->Value().IphoneXBar;
}

void GLOBAL::LoadLevel(int levelId)
{
    Scenes::Instance().Load(levelId);
}

void GLOBAL::GoToStore()
{
    Platform::Get<Platform::ILinkOpener>().Open("market://details?id=" + App::Identifier());
}

void GLOBAL::OnCreated()
{
    instance = this;
    logger.Load();
}

void GLOBAL::OnActivated()
{
    using Tessaly::Stitch::UI::MenuController, Tessaly::Stitch::UI::MenuEvents;
    ConnectWhileActive(MenuController::Events(), &MenuEvents::SceneLoaded, &GLOBAL::FakeLogInFacebook);
}

void GLOBAL::OnFirstFrame()
{
    const auto& device = Platform::Get<Platform::IDevice>();
    Log("device model:" + device.Model() + "\n os:" + device.OperatingSystem() +
        ": id:" + Console::Masked(device.UniqueIdentifier()));
    LaunchApp();
}

void GLOBAL::OnFrame()
{
    TickClock();
    if (logger.PendingChanges() > kMostUnsavedEntries)
        SaveLog();
    // The flag is cleared as it is read, so one long pause gives one reconnect.
    if (std::exchange(_needReconnect, false))
        Reconnect([] { AssetProvider::LoadScene(kLobbyScene); });
}

void GLOBAL::OnDestroyed()
{
    logger.Close();
}

void GLOBAL::OnAppPaused(bool paused)
{
    if (paused) {
        logger.AppendMark("\nPaused");
        SaveLog();
        _timeOut = Time::UtcNow();
        return;
    }
    if (_onEmailAppFocus)
        LaunchApp();
    // The time away is zero when no pause was recorded, as Qt gives 0 for an invalid date. With a
    // ReloadPauseTime of 5, the app must have been away for more than 300000 ms.
    const std::chrono::milliseconds away(_timeOut.msecsTo(Time::UtcNow()));
    if (modulesInitted && _currentStage != LaunchStages::BadVersion &&
        away > std::chrono::minutes(generalGameConfig->Value().ReloadPauseTime))
        _needReconnect = true;
}

void GLOBAL::TickClock()
{
    _timer += Time::Delta();
    if (_timer > 1) {
        // Keeps the fraction and drops whole seconds: after a stall of 2.3 s the clock is set once
        // and 0.3 s carries over. Nothing drifts, since the value comes from the system time.
        _timer = std::fmod(_timer, 1);
        DateTimeScriptable::CurrentTime().SetValue(Time::UtcNow());
    }
}

void GLOBAL::Reconnect(std::function<void()> action)
{
    // Must come before the start, or it would stop the new routine too. It also ends a reconnect
    // still under way, so two never add to the same progress.
    StopAllRoutines();
    StartRoutine(ReconnectProcess(std::move(action)));
}

Routine GLOBAL::ReconnectProcess(std::function<void()> action)
{
    _currentProgress = 0;
    SetIsLoading(true);
    const QList<Module*> modules = _generalModules + _extraModules;
    for (Module* module : modules) {
        // Extra modules are always waited for, general ones only if the flag says so. A patience
        // of 0 meets the deadline at the first check.
        const bool awaited = _waitTillInited || !_generalModules.contains(module);
        co_await UpdateModule(module, awaited ? kReconnectPatienceSeconds : 0);
        // Counts a module that ran out of time as well: with four modules each adds 0.25.
        _currentProgress += 1.0 / static_cast<double>(modules.size());
        emit changed();
    }
    if (action)
        action();
    co_await NextFrame();
    SetIsLoading(false);
}

Routine GLOBAL::UpdateModule(Module* module, double patience)
{
    _progressState = module->UpdateData();
    emit changed();
    const double giveUpAt = Time::RealNow() + patience;
    // Captured by reference, which works because both live in the coroutine's frame until the wait
    // ends.
    co_await Until([&] { return module->IsDone || Time::RealNow() >= giveUpAt; });
}

void GLOBAL::SetIsLoading(bool loading)
{
    _isLoading = loading;
    // The scene is about to be replaced, so nothing more may be started in it.
    if (_splashScreen)
        _splashScreen->ShowWaitScreen(loading);
    emit changed();
    emit OnLoading(loading);
}
