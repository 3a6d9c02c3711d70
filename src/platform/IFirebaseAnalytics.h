/*
 * Declares the interface through which events and player properties reach the analytics service,
 * with constants for the names that it knows. Names are passed as plain text, so callers can use
 * their own beside these.
 */
#pragma once

#include "platform/AnalyticsParameter.h"

#include <chrono>

namespace Platform {

/// The product analytics service: events, and properties of the player who causes them.
class IFirebaseAnalytics
{
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    // Coarser chrono units convert without a cast: 30 minutes arrive as 1800000.
    virtual void SetSessionTimeout(std::chrono::milliseconds timeout) = 0;
    // A parameter's value is held as a qint64, double or QString; an int becomes a qint64, as
    // making it a double would be narrowing.
    virtual void LogEvent(const QString& name, const AnalyticsParameters& parameters = {}) = 0;
};

/// The names to which the service gives a meaning of its own.
namespace StandardEvent {
// The service matches these texts exactly, case included, so a changed letter would make a custom
// event.
inline constexpr auto kAppOpen = "app_open";
inline constexpr auto kEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr auto kLevelEnd = "level_end";
inline constexpr auto kLevelStart = "level_start";
inline constexpr auto kLevelUp = "level_up";
inline constexpr auto kLogin = "login";
inline constexpr auto kPostScore = "post_score";
inline constexpr auto kShare = "share";
inline constexpr auto kSignUp = "sign_up";
inline constexpr auto kSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr auto kTutorialBegin = "tutorial_begin";
inline constexpr auto kTutorialComplete = "tutorial_complete";
inline constexpr auto kUnlockAchievement = "unlock_achievement";
} // namespace StandardEvent

namespace StandardParameter {
// Keys for AnalyticsParameter::name, with the value beside them, as in {kLevel, 3}.
inline constexpr auto kAchievementId = "achievement_id";
inline constexpr auto kContentType = "content_type";
inline constexpr auto kItemCategory = "item_category";
inline constexpr auto kItemId = "item_id";
inline constexpr auto kLevel = "level";
inline constexpr auto kLevelName = "level_name";
inline constexpr auto kSuccess = "success";
inline constexpr auto kValue = "value";
inline constexpr auto kVirtualCurrencyName = "virtual_currency_name";
} // namespace StandardParameter

namespace StandardUserProperty {
// Meant for SetUserProperty rather than LogEvent, as it describes the player and not one event.
inline constexpr auto kSignUpMethod = "sign_up_method";
}

} // namespace Platform
