/*
 * Sets the contract between the hub and a provider: one virtual method for each kind of event,
 * plus the state needed to hold events back. A provider starts with IsInited false and gets
 * TryToInit calls; it answers with InitComplete, which sets the flag and signals, or with
 * InitErrorEvent and a message.
 */
#pragma once

#include "analytics/hub/EventParameters.h"
#include "engine/scene/Behaviour.h"

#include <queue>

namespace Tessaly::Analytics {

/// The base of the hub's providers, each of which passes events on to one analytics service.
class AnalyticsSystem : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AnalyticsSystem is a base class")
    /// Names from AnalyticsEvents. The provider receives no event whose key begins with one of them.
    Q_PROPERTY(QStringList eventsMask MEMBER EventsMask NOTIFY changed FINAL)

public:
    /// The hub calls it every few seconds, until the provider has called InitComplete.
    virtual void TryToInit() = 0;

    // The event key comes first in each operation because Broadcast puts it ahead of the caller's
    // arguments; the parameters after it must accept those arguments in the same order.
    virtual void TutorialCompleted(const QString& eventKey) = 0;
    virtual void TutorialStarted(const QString& eventKey) = 0;
    virtual void UserLevelAchieved(const QString& eventKey, int level) = 0;
    virtual void LevelOpened(const QString& eventKey, int level, const QString& levelType) = 0;
    virtual void LevelStarted(const QString& eventKey, int level, const QString& levelType) = 0;
    virtual void LevelFailed(const QString& eventKey, int level, const QString& levelType, int score) = 0;
    virtual void LevelCompleted(const QString& eventKey, int level, const QString& levelType, int score) = 0;
    virtual void NewScore(const QString& eventKey, int level, const QString& levelType, int score) = 0;
    virtual void AchievementUnlocked(const QString& eventKey, const QString& achievementID) = 0;
    virtual void ResourceAdd(const QString& eventKey, const QString& currency, int amount,
                             const QString& itemID, const QString& itemType, const QString& placement) = 0;
    virtual void ResourceRemove(const QString& eventKey, const QString& currency, int amount,
                                const QString& itemID, const QString& itemType, const QString& placement) = 0;
    // The type parameter receives what the hub's own RequestSuccess calls id.
    virtual void RequestSuccess(const QString& eventKey, const QString& type, const QString& placement) = 0;
    virtual void RequestCheckout(const QString& eventKey, const QString& type, const QString& placement) = 0;
    virtual void ShareSuccess(const QString& eventKey, const QString& id, const QString& placement) = 0;
    virtual void ShareCheckout(const QString& eventKey, const QString& id, const QString& placement) = 0;
    virtual void SocialSignUp(const QString& eventKey) = 0;
    virtual void CustomEvent(const QString& eventKey, float value, const EventParameters& parameters) = 0;
    // Here id is the property key, just as the caller gave it to the hub.
    virtual void SetUserIntProperty(const QString& id, int value) = 0;
    virtual void SetUserStringProperty(const QString& id, const QString& value) = 0;

    void InitComplete()
    {
        // The flag is set before the signal, so a directly connected slot already sees IsInited as
        // true.
        IsInited = true;
        emit InitCompletedEvent(this);
    }

    // Entries work as prefixes: pl_level_ holds back pl_level_opened and pl_level_failed, but not
    // pl_user_level.
    QStringList EventsMask;
    bool IsInited = false;
    // First in, first out, so calls taken from it keep the order in which they were added.
    std::queue<std::function<void()>> EventQueue;

signals:
    // Carries the provider itself, so that one slot can serve several of them.
    void InitCompletedEvent(Tessaly::Analytics::AnalyticsSystem* asystem);
    void InitErrorEvent(Tessaly::Analytics::AnalyticsSystem* asystem, const QString& message);
    void changed();
};

} // namespace Tessaly::Analytics
