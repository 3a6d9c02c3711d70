// The launch, from the wait for a network to the lobby.
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "economy/promos/PromoManager.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "framework/loading/SplashScreen.h"
#include "framework/windows/PopUpManager.h"
#include "platform/IReachability.h"
#include "platform/Services.h"

#include <QMetaEnum>

using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
using namespace Engine;

namespace {

const char* const kConnectionAlert = "connection";
/// The splash steps that the launch makes besides one for each general module.
constexpr int kOwnSteps = 8;
constexpr double kAccountSeconds = 2;
constexpr double kRemoteConfigSeconds = 2;
constexpr double kSegmentsSeconds = 0.05;
constexpr double kSecondWaveSeconds = 1;
/// How long the launch waits for the backend's configuration when it has one saved from before.
constexpr double kConfigurationSeconds = 3;
/// When a launch that still waits for the configuration tells the player. A returning player has gone on
/// with the saved one by then, and a slow answer has had time to come without a notice that shows and
/// goes at once.
constexpr double kTroubleSeconds = 5;
constexpr double kExtraUpdateSeconds = 0.1;

template <class Condition>
Wait UntilOrAfter(double seconds, Condition condition)
{
    return Until(
        [condition, giveUpAt = Time::Now() + seconds] { return condition() || Time::Now() >= giveUpAt; });
}

QString TypeOf(const Module& module)
{
    return module.metaObject()->className();
}

Routine ShowTroubleAfter(double seconds)
{
    co_await RealSeconds(seconds);
    SplashScreen::SetConnectionTrouble(true);
}

/// Tells the player, once the launch has waited so long and for as long as it lives, that the backend holds
/// the launch up.
class TroubleNotice
{
public:
    explicit TroubleNotice(Behaviour& owner) : _showing(owner.StartRoutine(ShowTroubleAfter(kTroubleSeconds)))
    {
    }
    ~TroubleNotice()
    {
        _showing.Stop();
        SplashScreen::SetConnectionTrouble(false);
    }
    Q_DISABLE_COPY_MOVE(TroubleNotice)

private:
    TaskHandle _showing;
};

Routine WaitForNetwork(Behaviour& owner)
{
    const auto& network = Platform::Get<Platform::IReachability>();
    {
        // A backend that takes the question and never answers leaves it unknown.
        const TroubleNotice notice(owner);
        co_await Until([&] { return network.IsKnown(); });
    }
    if (network.IsReachable())
        co_return;
    const char* const text = QT_TRANSLATE_NOOP("Terms", "No internet connection!");
    GLOBAL::Log(text);
    PopUpManager::ShowAlert(PopUpType::SystemMessage, kConnectionAlert, true, text, 0);
    co_await Until([&] { return network.IsReachable(); });
    PopUpManager::Withdraw(kConnectionAlert);
}

Routine CacheUserId()
{
    // The account is asked for at the login and follows it closely.
    co_await UntilOrAfter(kAccountSeconds,
                          [] { return !UserManager::instance || !UserManager::Info().userId.isEmpty(); });
    if (!UserManager::Info().userId.isEmpty())
        Preferences::SetString("UserIdCached", UserManager::Info().userId);
}

Json Segments(const QString& names)
{
    Json segments;
    for (const QString& name : names.split(',')) {
        if (const QString value = FirebaseRemoteConfigExtension::GetValue(name); !value.isEmpty())
            segments.Set(name, value);
    }
    segments.Set("Platform", "android");
    return segments;
}

} // namespace

void GLOBAL::LaunchApp()
{
    _launch.Stop();
    _launch = StartRoutine(Launch());
}

Routine GLOBAL::Launch()
{
    _currentStage = LaunchStages::None;
    FacebookLogedIn = false;
    co_await WaitForNetwork(*this);
    SplashStep();
    _launchStart = Time::RealNow();

    {
        // The login is among them, which a lost or silent backend holds up.
        const TroubleNotice notice(*this);
        co_await InitGeneralModules();
        co_await CacheUserId();
    }
    EndStep();

    co_await SetSegment();
    EndStep();

    emit SecondWave();
    _currentStage = LaunchStages::ConfigsUpdated;
    // The lobby's types compile while the launch waits for the configuration, and the renderer's code for
    // what the lobby and the board draw; the scene itself is still made only when the launch loads it.
    Template::Find(kLobbyScene).Preload();
    SplashScreen::SetWarmingUp(true);
    co_await LoadConfiguration();
    SplashScreen::SetWarmingUp(false);
    EndStep();

    co_await InitExtraModules();
    EndStep();

    ApplyModes();
    VersionCheck();
    SplashStep();
    if (_currentStage == LaunchStages::BadVersion)
        co_return;

    co_await LoadLobby();
    for (Module* module : std::as_const(_extraModules))
        co_await UpdateModule(module, kExtraUpdateSeconds);
    _currentStage = LaunchStages::Done;
    EndStep();
    emit Launched();
}

Routine GLOBAL::InitGeneralModules()
{
    _currentStage = LaunchStages::GeneralModulesInitStarted;
    Log("_generalModulesInitSync init");
    for (Module* module : std::as_const(_generalModules)) {
        module->Init();
        co_await Until([&] { return module->Initialized; });
        Log(Format("{0} general module initted", TypeOf(*module)));
        SplashStep();
    }
    _currentStage = LaunchStages::GeneralModulesInitted;
}

Routine GLOBAL::SetSegment()
{
    co_await UntilOrAfter(kRemoteConfigSeconds, [] { return *FirebaseRemoteConfigExtension::fetched; });
    if (const QString names = FirebaseRemoteConfigExtension::GetValue("Segments"); !names.isEmpty()) {
        const auto answered = std::make_shared<bool>(false);
        GSServer::SetSegmentsSet(Segments(names), [answered] { *answered = true; });
        co_await UntilOrAfter(kSegmentsSeconds, [&] { return *answered; });
    }
    _currentStage = LaunchStages::Segmentated;
}

// The version gate must judge by the backend's answer, and a refusal is none. When the backend is lost,
// silent or refuses after the login, the answer that an earlier launch saved will do once the launch has
// waited so long; a first launch, which has nothing to judge by, waits it out and tells the player.
Routine GLOBAL::LoadConfiguration()
{
    const auto online = [] { return !GSServer::instance || GSServer::instance->CheckedConnection(); };
    const auto loading = [] { return GSServer::instance && GSServer::instance->IsLoadingConfigs(); };
    const auto answered = [this] {
        return !GSServer::instance || GSServer::instance->HasConfigs(generalGameConfig->GS_ConfigSetName);
    };
    const auto late = [giveUpAt = Time::RealNow() + kConfigurationSeconds] {
        return Time::RealNow() >= giveUpAt;
    };
    const TroubleNotice notice(*this);
    do {
        co_await Until([&] { return online() || late(); });
        if (!online())
            break;
        generalGameConfig->Load();
        co_await RealSeconds(kSecondWaveSeconds);
        co_await Until([&] { return !loading() || late(); });
    } while (!answered() && !late());
    if (answered())
        co_return;
    if (generalGameConfig->LoadFromLocal()) {
        Log("The backend gave no configuration: the saved one is used", LogType::Warning);
        co_return;
    }

    Log("The backend gave no configuration and none is saved: the launch waits for it", LogType::Warning);
    do {
        co_await Until(online);
        generalGameConfig->Load();
        co_await RealSeconds(kSecondWaveSeconds);
        co_await Until([&] { return !loading(); });
    } while (!answered());
}

Routine GLOBAL::InitExtraModules()
{
    Log("extraModules init");
    for (Module* module : std::as_const(_extraModules)) {
        module->Init();
        Log(Format("GLOBAL: {0} inited", TypeOf(*module)));
    }
    for (QQuickItem* object : std::as_const(_objectModules))
        object->setVisible(true);
    modulesInitted = true;

    if (generalGameConfig->Value().LoginFB && !UserManager::fb_logged() && !UserManager::FirstSession()) {
        SplashScreen::SetAnimState("FbLogin");
        co_await Until([this] { return FacebookLogedIn; });
    }
    _currentStage = LaunchStages::ExtraModulesInitted;
}

Routine GLOBAL::LoadLobby()
{
    LogStage();
    Scenes& scenes = Scenes::Instance();
    scenes.LoadAsync(kLobbyScene, true);
    co_await Until([&] { return scenes.Progress() >= Scenes::kLoadedProgress; });
    SplashStep();
    scenes.AllowActivation();
    LogStage();
    PromoManager::CheckPlacement(AdsLocations::Login);
}

void GLOBAL::SplashScreenOutAnimation()
{
    if (!std::exchange(_fadeOutAnimationDone, true))
        SplashScreen::SetAnimState("Inited");
}

void GLOBAL::SplashStep() const
{
    if (_splashScreen)
        _splashScreen->UpdateProgressBar(static_cast<int>(_generalModules.size()) + kOwnSteps);
}

void GLOBAL::LogStage() const
{
    const char* stage = QMetaEnum::fromType<LaunchStages>().valueToKey(static_cast<int>(_currentStage));
    Log(Format("{0} : {1:.2f}", stage, Time::RealNow() - _launchStart));
}

void GLOBAL::EndStep() const
{
    SplashStep();
    LogStage();
}
