/*
 * Declares the hub as the rest of the program sees it: event methods for callers, and a second
 * group that deals with one provider at a time. Callers fetch it from ServiceLocator and test the
 * pointer for null, as Report in the trackers and LogDebug in the Firebase provider do.
 */
#pragma once

#include "analytics/hub/EventParameters.h"

#include <functional>

namespace Tessaly::Analytics {

// Only pointers to it are used here, so the declaration is enough and includers are spared the
// scene headers.
class AnalyticsSystem;

/// The framework's analytics, as the service registry hands it out: every event goes to every provider.
class IAnalyticsManager
{
public:
    virtual ~IAnalyticsManager() = default;

    // The typed events take no key, since the implementation picks the one from AnalyticsEvents.
    virtual void TutorialCompleted() = 0;
    virtual void TutorialStarted() = 0;
    virtual void UserLevelAchieved(int level) = 0;
    virtual void LevelOpened(int level, const QString& levelType) = 0;
    virtual void LevelStarted(int level, const QString& levelType) = 0;
    virtual void LevelFailed(int level, const QString& levelType, int score) = 0;
    virtual void LevelCompleted(int level, const QString& levelType, int score) = 0;
    virtual void NewScore(int level, const QString& levelType, int score) = 0;
    virtual void AchievementUnlocked(const QString& achievementID) = 0;
    virtual void ResourceAdd(const QString& currency, int amount, const QString& itemID,
                             const QString& itemType, const QString& placement) = 0;
    virtual void ResourceRemove(const QString& currency, int amount, const QString& itemID,
                                const QString& itemType, const QString& placement) = 0;
    virtual void RequestSuccess(const QString& id, const QString& placement) = 0;
    virtual void RequestCheckout(const QString& id, const QString& placement) = 0;
    virtual void ShareSuccess(const QString& id, const QString& placement) = 0;
    virtual void ShareCheckout(const QString& id, const QString& placement) = 0;
    virtual void SocialSignUp() = 0;
    // The key is free text, such as pl_lifetime_5 from AnalyticsTimerTracker. A provider has to
    // adapt it to its service, as PrepareEventName does.
    virtual void CustomEvent(const QString& eventKey, int value, const EventParameters& parameters) = 0;
    virtual void SetUserIntProperty(const QString& propertyKey, int value) = 0;
    virtual void SetUserStringProperty(const QString& propertyKey, const QString& value) = 0;

    /// True in development builds, which report no resources and alone write the debug lines.
    virtual bool IsTesterUser() const = 0;
    // Being const, it can be called through a pointer to a const hub.
    virtual void LogDebug(const QString& newMessage) const = 0;

    // This and the next method take the same arguments as the two init signals of AnalyticsSystem.
    // An error need not be final, because TryToInit is repeated until InitComplete.
    virtual void OnSystemInitCompleted(AnalyticsSystem* asystem) = 0;
    virtual void OnSystemInitErrorEvent(AnalyticsSystem* asystem, const QString& message) = 0;
    /// Queues one event for one provider, unless that provider's mask drops it.
    virtual void RegisterEvent(AnalyticsSystem* asystem, const QString& eventKey,
                               std::function<void()> action) = 0;
};

} // namespace Tessaly::Analytics
