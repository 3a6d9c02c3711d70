/*
 * Lets two provider names exist as QML types whose operations all end in the same exception. As
 * TryToInit throws too, it never gets to InitComplete, and IsInited stays false unless something
 * else sets it.
 */
#pragma once

#include "analytics/hub/AnalyticsSystem.h"

#include <stdexcept>

namespace Tessaly::Analytics {

/// A provider for a service that the hub does not report to: every operation fails. No shipped scene lists
/// one, since the game's own AnalyticsManager serves these services.
class PlaceholderAnalyticSystem : public Tessaly::Analytics::AnalyticsSystem
{
    Q_OBJECT
    QML_ANONYMOUS

    using Text = const QString&;

public:
    // The exception goes straight to the caller, with no InitErrorEvent, unlike in
    // FirebaseAnalyticSystem.
    void TryToInit() override { Fail(); }
    void TutorialCompleted(Text) override { Fail(); }
    void TutorialStarted(Text) override { Fail(); }
    void UserLevelAchieved(Text, int) override { Fail(); }
    void LevelOpened(Text, int, Text) override { Fail(); }
    void LevelStarted(Text, int, Text) override { Fail(); }
    void LevelFailed(Text, int, Text, int) override { Fail(); }
    void LevelCompleted(Text, int, Text, int) override { Fail(); }
    void NewScore(Text, int, Text, int) override { Fail(); }
    void AchievementUnlocked(Text, Text) override { Fail(); }
    void ResourceAdd(Text, Text, int, Text, Text, Text) override { Fail(); }
    void ResourceRemove(Text, Text, int, Text, Text, Text) override { Fail(); }
    void RequestSuccess(Text, Text, Text) override { Fail(); }
    void RequestCheckout(Text, Text, Text) override { Fail(); }
    void ShareSuccess(Text, Text, Text) override { Fail(); }
    void ShareCheckout(Text, Text, Text) override { Fail(); }
    void SocialSignUp(Text) override { Fail(); }
    void CustomEvent(Text, float, const EventParameters&) override { Fail(); }
    void SetUserIntProperty(Text, int) override { Fail(); }
    void SetUserStringProperty(Text, Text) override { Fail(); }

private:
    // The exception derives from std::exception, so a handler for that type catches it.
    [[noreturn]] static void Fail() { throw std::logic_error("The operation is not implemented"); }
};

// Adds only a name: the base is QML_ANONYMOUS, so QML cannot create it except through a named
// subclass.
class AppsFlyerAnalyticSystem : public Tessaly::Analytics::PlaceholderAnalyticSystem
{
    Q_OBJECT
    QML_ELEMENT
};

// Has its own Q_OBJECT and so its own class name at run time, which tells it from its sibling.
class FacebookAnalyticSystem : public Tessaly::Analytics::PlaceholderAnalyticSystem
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaly::Analytics
