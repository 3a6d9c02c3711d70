#pragma once

#include "analytics/hub/AnalyticsSystem.h"
#include "analytics/hub/IAnalyticsManager.h"

namespace Tessaly::Analytics {

/// The providers of one platform.
class PlatformConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString platform MEMBER Platform NOTIFY changed FINAL)
    Q_PROPERTY(QQmlListProperty<Tessaly::Analytics::AnalyticsSystem> analyticsSystems READ SystemsList
                   CONSTANT FINAL)

public:
    QString Platform;
    QList<AnalyticsSystem*> AnalyticsSystems;

signals:
    void changed();

private:
    QQmlListProperty<AnalyticsSystem> SystemsList() { return {this, &AnalyticsSystems}; }
};

/// The framework's analytics hub. It starts this platform's providers and queues every event for each of
/// them; a provider that is ready receives one event a frame.
class AnalyticsManager : public Engine::Behaviour, public IAnalyticsManager
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnalyticsHub)
    Q_CLASSINFO("Interface", "Tessaly::Analytics::IAnalyticsManager")
    /// Of several for the running platform, the last counts.
    Q_PROPERTY(
        QQmlListProperty<Tessaly::Analytics::PlatformConfig> platformConfigs READ ConfigsList CONSTANT FINAL)

public:
    /// Seconds between attempts to start the providers that are not ready.
    static constexpr double INIT_TRY_TIMER_TIME = 3;

    /// Runs on the first frame, and does not wait for the providers.
    void Init();

    void TutorialCompleted() override;
    void TutorialStarted() override;
    void UserLevelAchieved(int level) override;
    void LevelOpened(int level, const QString& levelType) override;
    void LevelStarted(int level, const QString& levelType) override;
    void LevelFailed(int level, const QString& levelType, int score) override;
    void LevelCompleted(int level, const QString& levelType, int score) override;
    void NewScore(int level, const QString& levelType, int score) override;
    void AchievementUnlocked(const QString& achievementID) override;
    void ResourceAdd(const QString& currency, int amount, const QString& itemID, const QString& itemType,
                     const QString& placement) override;
    void ResourceRemove(const QString& currency, int amount, const QString& itemID, const QString& itemType,
                        const QString& placement) override;
    void RequestSuccess(const QString& id, const QString& placement) override;
    void RequestCheckout(const QString& id, const QString& placement) override;
    void ShareSuccess(const QString& id, const QString& placement) override;
    void ShareCheckout(const QString& id, const QString& placement) override;
    void SocialSignUp() override;
    void CustomEvent(const QString& eventKey, int value, const EventParameters& parameters) override;
    void SetUserIntProperty(const QString& propertyKey, int value) override;
    void SetUserStringProperty(const QString& propertyKey, const QString& value) override;

    bool IsTesterUser() const override;
    void LogDebug(const QString& newMessage) const override;
    void OnSystemInitCompleted(AnalyticsSystem* asystem) override;
    void OnSystemInitErrorEvent(AnalyticsSystem* asystem, const QString& message) override;
    void RegisterEvent(AnalyticsSystem* asystem, const QString& eventKey,
                       std::function<void()> action) override;

signals:
    void initActions();

protected:
    void OnCreated() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

private:
    QQmlListProperty<PlatformConfig> ConfigsList() { return {this, &_platformConfigs}; }

    void TryToStart(AnalyticsSystem* asystem);
    void DeliverOne(AnalyticsSystem* asystem);
    void CheckInitCompleted();
    void InitCompleted();

    /// Queues a call of the operation, with copies of the arguments, for every provider.
    template <class Operation, class... Arguments>
    void Broadcast(const QString& debugLine, const QString& eventKey, Operation operation,
                   const Arguments&... arguments);

    QList<PlatformConfig*> _platformConfigs;
    std::vector<Engine::Ref<AnalyticsSystem>> _analyticsSystems;
    int _systemInitedCount = 0;
    bool _isInitStarted = false;
    bool _isInitComplete = false;
    double _initTryTimer = 0;
};

} // namespace Tessaly::Analytics
