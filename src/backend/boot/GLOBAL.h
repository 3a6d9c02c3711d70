#pragma once

#include "backend/boot/LaunchStages.h"
#include "backend/log/DiagnosticsLog.h"
#include "engine/core/PerRun.h"
#include "framework/loading/SplashScreen.h"
#include "framework/services/Module.h"

#include <QDateTime>
#include <QQmlListProperty>

class GeneralGameConfig;

/// The bootstrap: it takes the modules through the launch, and again after a long pause, ticks the shared
/// clock, and holds the diagnostics log and the two play modes.
class GLOBAL : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The first wave: each is initialised once the one before it is ready.
    Q_PROPERTY(QQmlListProperty<Module> generalModules READ GeneralModules FINAL)
    /// The second wave, which nobody waits for.
    Q_PROPERTY(QQmlListProperty<Module> extraModules READ ExtraModules FINAL)
    /// Activated after the second wave.
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectModules READ ObjectModules FINAL)
    Q_PROPERTY(SplashScreen* splashScreen MEMBER _splashScreen NOTIFY changed FINAL)
    /// Whether the reconnect waits for each general module.
    Q_PROPERTY(bool waitTillInited MEMBER _waitTillInited NOTIFY changed FINAL)
    /// Whether coming back from a pause launches again.
    Q_PROPERTY(bool launchOnResume MEMBER _onEmailAppFocus NOTIFY changed FINAL)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY changed FINAL)
    Q_PROPERTY(double currentProgress READ CurrentProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString progressState READ ProgressState NOTIFY changed FINAL)

public:
    inline static Engine::Ref<GLOBAL> instance;
    /// Set once the second wave has run.
    inline static Engine::PerRun<bool> modulesInitted;
    inline static DiagnosticsLog logger;

    GLOBAL();

    /// Safe from any thread. Does nothing while there is no bootstrap.
    static void Log(const QString& newMessage, LogType type = LogType::Log);
    static void SaveLog();

    /// Hold to draw. Setting a mode stores the player's choice, which wins over remote configuration.
    static bool OneHand();
    static void SetOneHand(bool on);
    static bool Restricted();
    static void SetRestricted(bool on);

    static void LoadLevel(int levelId);
    static void GoToStore();

    Q_INVOKABLE void LaunchApp();
    LaunchStages CurrentStage() const { return _currentStage; }
    void VersionCheck();
    /// Lets the splash screen leave; only the first call counts.
    void SplashScreenOutAnimation();
    void FakeLogInFacebook() { FacebookLogedIn = true; }

    /// Stops the launch if it still runs, has every module update its data, and then runs the action.
    void Reconnect(std::function<void()> action);
    bool IsLoading() const { return _isLoading; }
    /// Of the reconnect, from 0 to 1.
    double CurrentProgress() const { return _currentProgress; }
    /// The caption of the module that was updated last.
    const QString& ProgressState() const { return _progressState; }

    GeneralGameConfig* const generalGameConfig;
    bool FacebookLogedIn = false;

signals:
    void changed();
    /// Raised once a launch has sent its segments.
    void SecondWave();
    /// Raised when a launch is done.
    void Launched();
    void OnLoading(bool isLoading);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppPaused(bool paused) override;

private:
    static constexpr const char* kLobbyScene = "MenuScene";

    QQmlListProperty<Module> GeneralModules() { return {this, &_generalModules}; }
    QQmlListProperty<Module> ExtraModules() { return {this, &_extraModules}; }
    QQmlListProperty<QQuickItem> ObjectModules() { return {this, &_objectModules}; }

    Engine::Routine Launch();
    Engine::Routine InitGeneralModules();
    Engine::Routine SetSegment();
    Engine::Routine LoadConfiguration();
    Engine::Routine InitExtraModules();
    Engine::Routine LoadLobby();
    void SplashStep() const;
    void LogStage() const;
    void EndStep() const;
    void ApplyModes();
    void SetHoldMode();
    void SetRestrictedMode();
    void SetIosStatusBar();

    Engine::Routine ReconnectProcess(std::function<void()> action);
    /// Ends when the module is done or the real seconds are over.
    Engine::Routine UpdateModule(Module* module, double patience);
    void SetIsLoading(bool loading);
    void TickClock();

    QList<Module*> _generalModules;
    QList<Module*> _extraModules;
    QList<QQuickItem*> _objectModules;
    SplashScreen* _splashScreen = nullptr;
    bool _waitTillInited = true;
    bool _onEmailAppFocus = false;

    LaunchStages _currentStage = LaunchStages::None;
    Engine::TaskHandle _launch;
    double _launchStart = 0;
    bool _fadeOutAnimationDone = false;

    bool _isLoading = false;
    double _currentProgress = 0;
    QString _progressState;
    double _timer = 0;
    QDateTime _timeOut;
    bool _needReconnect = false;
};
