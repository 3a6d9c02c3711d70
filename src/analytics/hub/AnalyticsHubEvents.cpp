/*
 * Turns each call on the hub into one queued call per provider. The typed methods give Broadcast a
 * debug line, an event key and a pointer to the matching AnalyticsSystem method; Broadcast logs
 * the line once and then hands RegisterEvent a closure for each entry in _analyticsSystems. No
 * provider is called directly from these methods, since RegisterEvent takes the closure and
 * applies the provider's mask to the key. The keys are enumerator names obtained through NameOf,
 * except for custom events and user properties, whose keys come from the caller.
 */
#include "analytics/hub/AnalyticsHub.h"
#include "analytics/hub/AnalyticsNames.h"
#include "engine/core/Format.h"

namespace Tessaly::Analytics {

using enum AnalyticsEvents;
using Engine::Format;

// The closure captures by value, so it owns copies of the key and the arguments and can run after
// the caller's references are gone. The provider is captured as a raw pointer and must outlive its
// closures. The call through the member pointer is virtual, so it lands in the provider's
// override, with the key put first: LevelFailed(7, "hard", 300) becomes
// asystem->LevelFailed("pl_level_failed", 7, "hard", 300).
template <class Operation, class... Arguments>
void AnalyticsManager::Broadcast(const QString& debugLine, const QString& eventKey, Operation operation,
                                 const Arguments&... arguments)
{
    LogDebug(debugLine);
    for (AnalyticsSystem* asystem : _analyticsSystems)
        RegisterEvent(asystem, eventKey, [=] { (asystem->*operation)(eventKey, arguments...); });
}

void AnalyticsManager::TutorialCompleted()
{
    Broadcast("TutorialCompleted", NameOf(pl_tutorial_completed), &AnalyticsSystem::TutorialCompleted);
}

void AnalyticsManager::TutorialStarted()
{
    Broadcast("TutorialStarted", NameOf(pl_tutorial_started), &AnalyticsSystem::TutorialStarted);
}

void AnalyticsManager::UserLevelAchieved(int level)
{
    Broadcast("UserLevelAchieved", NameOf(pl_user_level), &AnalyticsSystem::UserLevelAchieved, level);
}

void AnalyticsManager::LevelOpened(int level, const QString& levelType)
{
    Broadcast("LevelOpened", NameOf(pl_level_opened), &AnalyticsSystem::LevelOpened, level, levelType);
}

void AnalyticsManager::LevelStarted(int level, const QString& levelType)
{
    Broadcast("LevelStarted", NameOf(pl_level_started), &AnalyticsSystem::LevelStarted, level, levelType);
}

void AnalyticsManager::LevelFailed(int level, const QString& levelType, int score)
{
    Broadcast("LevelFailed", NameOf(pl_level_failed), &AnalyticsSystem::LevelFailed, level, levelType, score);
}

void AnalyticsManager::LevelCompleted(int level, const QString& levelType, int score)
{
    Broadcast("LevelCompleted", NameOf(pl_level_completed), &AnalyticsSystem::LevelCompleted, level,
              levelType, score);
}

void AnalyticsManager::NewScore(int level, const QString& levelType, int score)
{
    // The debug line says PostScore while the key is pl_new_score, so a search of the log needs
    // the former.
    Broadcast("PostScore", NameOf(pl_new_score), &AnalyticsSystem::NewScore, level, levelType, score);
}

void AnalyticsManager::AchievementUnlocked(const QString& achievementID)
{
    Broadcast("AchievementUnlocked", NameOf(pl_achievement), &AnalyticsSystem::AchievementUnlocked,
              achievementID);
}

void AnalyticsManager::ResourceAdd(const QString& currency, int amount, const QString& itemID,
                                   const QString& itemType, const QString& placement)
{
    // The test comes before Broadcast, so a tester build gets neither the queued event nor its
    // debug line.
    if (!IsTesterUser())
        Broadcast("ResourceAdd", NameOf(pl_resources_add), &AnalyticsSystem::ResourceAdd, currency, amount,
                  itemID, itemType, placement);
}

void AnalyticsManager::ResourceRemove(const QString& currency, int amount, const QString& itemID,
                                      const QString& itemType, const QString& placement)
{
    // The amount is passed on with the sign the caller gave it; the key and the method tell
    // spending from earning.
    if (!IsTesterUser())
        Broadcast("ResourceRemove", NameOf(pl_resources_remove), &AnalyticsSystem::ResourceRemove, currency,
                  amount, itemID, itemType, placement);
}

void AnalyticsManager::RequestSuccess(const QString& id, const QString& placement)
{
    Broadcast("RequestSuccess", NameOf(pl_request_success), &AnalyticsSystem::RequestSuccess, id, placement);
}

void AnalyticsManager::RequestCheckout(const QString& id, const QString& placement)
{
    Broadcast("RequestCheckout", NameOf(pl_request_checkout), &AnalyticsSystem::RequestCheckout, id,
              placement);
}

void AnalyticsManager::ShareSuccess(const QString& id, const QString& placement)
{
    Broadcast("ShareSuccess", NameOf(pl_share_success), &AnalyticsSystem::ShareSuccess, id, placement);
}

void AnalyticsManager::ShareCheckout(const QString& id, const QString& placement)
{
    Broadcast("ShareCheckout", NameOf(pl_share_checkout), &AnalyticsSystem::ShareCheckout, id, placement);
}

void AnalyticsManager::SocialSignUp()
{
    Broadcast("SocialSignUp", NameOf(pl_social_signup), &AnalyticsSystem::SocialSignUp);
}

void AnalyticsManager::CustomEvent(const QString& eventKey, int value, const EventParameters& parameters)
{
    // The caller's key is passed on unchanged, as the name to report and as the text that the mask
    // is matched against.
    Broadcast(Format("DesignEvent {0} {1}", eventKey, value), eventKey, &AnalyticsSystem::CustomEvent,
              static_cast<float>(value), parameters);
}

void AnalyticsManager::SetUserIntProperty(const QString& propertyKey, int value)
{
    // The property key takes the place of the event key, so a property travels the same route as
    // an event and a provider's mask can drop it too.
    Broadcast(Format("SetUserIntProperty {0} {1}", propertyKey, value), propertyKey,
              &AnalyticsSystem::SetUserIntProperty, value);
}

void AnalyticsManager::SetUserStringProperty(const QString& propertyKey, const QString& value)
{
    Broadcast(Format("SetUserStringProperty {0} {1}", propertyKey, value), propertyKey,
              &AnalyticsSystem::SetUserStringProperty, value);
}

} // namespace Tessaly::Analytics
