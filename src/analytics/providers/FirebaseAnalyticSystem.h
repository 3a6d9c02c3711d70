/*
 * Declares the Firebase provider, whose only state of its own is the session timeout; the ready
 * flag, the mask and the queue come from AnalyticsSystem. A scene can set the timeout as a
 * property, and TryToInit reads it at each attempt, so a change made after a successful start is
 * not passed on.
 */
#pragma once

#include "analytics/hub/AnalyticsSystem.h"

namespace Tessaly::Analytics {

/// Sends each of the hub's events to Firebase under its own key, and again as Firebase's standard event
/// where there is one.
class FirebaseAnalyticSystem : public Tessaly::Analytics::AnalyticsSystem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sessionTimeoutDurationMS MEMBER _sessionTimeoutDurationMS NOTIFY changed FINAL)

public:
    // Three minutes: 180'000 ms is 180 s.
    static constexpr int kDefaultSessionTimeoutMs = 180'000;

    /// Replaces the characters that Firebase does not take in a name.
    static QString PrepareEventName(QString eventName);

    // Does nothing while Firebase's dependencies are unavailable.
    void TryToInit() override;

    // The event methods do not test IsInited themselves, so their caller decides when they may
    // run. They expect the hub's key as it stands and rewrite it on sending.
    void TutorialCompleted(const QString& eventKey) override;
    void TutorialStarted(const QString& eventKey) override;
    void UserLevelAchieved(const QString& eventKey, int level) override;
    void LevelOpened(const QString& eventKey, int level, const QString& levelType) override;
    void LevelStarted(const QString& eventKey, int level, const QString& levelType) override;
    void LevelFailed(const QString& eventKey, int level, const QString& levelType, int score) override;
    void LevelCompleted(const QString& eventKey, int level, const QString& levelType, int score) override;
    void NewScore(const QString& eventKey, int level, const QString& levelType, int score) override;
    void AchievementUnlocked(const QString& eventKey, const QString& achievementID) override;
    void ResourceAdd(const QString& eventKey, const QString& currency, int amount, const QString& itemID,
                     const QString& itemType, const QString& placement) override;
    void ResourceRemove(const QString& eventKey, const QString& currency, int amount, const QString& itemID,
                        const QString& itemType, const QString& placement) override;
    // The type is sent under pr_content_id, the same parameter that holds the id of a share.
    void RequestSuccess(const QString& eventKey, const QString& type, const QString& placement) override;
    void RequestCheckout(const QString& eventKey, const QString& type, const QString& placement) override;
    void ShareSuccess(const QString& eventKey, const QString& id, const QString& placement) override;
    void ShareCheckout(const QString& eventKey, const QString& id, const QString& placement) override;
    void SocialSignUp(const QString& eventKey) override;
    // Sends the value as one more parameter, and lets an exception through after logging it.
    void CustomEvent(const QString& eventKey, float value, const EventParameters& parameters) override;
    void SetUserIntProperty(const QString& id, int value) override;
    void SetUserStringProperty(const QString& id, const QString& value) override;

protected:
    // Acts only when paused is false and the provider is ready.
    void OnAppPaused(bool paused) override;

private:
    // In milliseconds, since TryToInit wraps it in std::chrono::milliseconds.
    int _sessionTimeoutDurationMS = kDefaultSessionTimeoutMs;
};

} // namespace Tessaly::Analytics
