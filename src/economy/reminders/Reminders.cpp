/*
 * Schedules the notifications that bring a player back and withdraws them when the player returns.
 * Starting the app and claiming the daily reward each set a reminder of their own. Pausing sets a
 * return reminder, limited per day by a count kept in the preferences, and perhaps one for a
 * rewarded video. Resuming cancels the video reminder and, after a short absence, gives the day's
 * allowance back.
 */
#include "economy/reminders/Reminders.h"

#include "economy/ads/AdsManagerStich.h"
#include "economy/ads/IAdsManager.h"
#include "economy/reminders/LocalNotificationConfig.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "framework/services/ServiceLocator.h"
#include "platform/ILocalNotifications.h"
#include "platform/Services.h"

#include <QCoreApplication>

using namespace std::chrono_literals;
using namespace Engine;
using Platform::ILocalNotifications;

namespace {

const char* const kAmountKey = "Notif30MinAmount";
const char* const kDateKey = "Notif30MinDate";
const char* const kTitle = "Brimlow:";
const char* const kIcon = "app_icon";
const char* const kSound = "local_sound";
constexpr auto kDailyDelay = 23h;

const LocalNotifConfig& Config()
{
    return LocalNotificationConfig::Instance().Value();
}

void Schedule(Platform::LocalNotification reminder)
{
    // Works on its own copy of the reminder. A text without a translation comes back unchanged.
    for (QString* text : {&reminder.title, &reminder.text})
        *text = QCoreApplication::translate("Terms", text->toUtf8());
    Platform::Get<ILocalNotifications>().Schedule(reminder);
}

void Cancel(int id)
{
    Platform::Get<ILocalNotifications>().Cancel(id);
}

/// False when the day's allowance is used up.
bool ScheduleReturnReminder()
{
    const LocalNotifConfig& config = Config();
    const int today = Time::UtcNow().date().dayOfYear();
    // A count stored on another day is ignored, which starts the new UTC day at 0. With two
    // reminders a day, the first two pauses pass and the third is refused.
    const int used = Preferences::GetInt(kDateKey) == today ? Preferences::GetInt(kAmountKey) : 0;
    if (used >= config.RemindPerDay)
        return false;
    Preferences::SetInt(kAmountKey, used + 1);
    Preferences::SetInt(kDateKey, today);
    if (const QStringList& texts = config.ReminderTexts; !texts.isEmpty()) {
        // The texts take turns through the day: with three of them the first reminder uses index 1
        // and the second index 2. An empty list would make the modulo divide by zero, hence the
        // check above.
        Schedule({Reminders::reminderafterPauseID, std::chrono::minutes(config.RemindInMinutes), kTitle,
                  texts.value((used + 1) % texts.size()), Qt::blue, kIcon, kSound});
    }
    return true;
}

void ScheduleVideoReminder()
{
    const QString place = AdsManagerStich::NameOf(AdsLocations::AlbumBuy);
    const auto* ads = Tessaly::ServiceLocator::Get<Tessaly::Ads::IAdsManager>();
    if (!ads || !ads->IsAnyRewardedReady(place))
        return;
    // An ad that is ready now needs no reminder; otherwise the reminder comes when the wait is
    // over.
    if (const auto wait = ads->GetTimeForRewardedReady(place); wait > 0s)
        Schedule({Reminders::videoRemiderID, wait, kTitle, Config().ReminderVideoTexts, Qt::green, {}, {}});
}

} // namespace

void Reminders::OnStart()
{
    // Withdraws a return reminder that an earlier run may have left pending.
    Cancel(reminderafterPauseID);
    const LocalNotifConfig& config = Config();
    Schedule({patternReminderID, std::chrono::days(config.PatternInProgressDelayInDays), kTitle,
              config.PatternInProgressText, Qt::blue, kIcon, kSound});
}

void Reminders::OnDailyClaimed()
{
    Schedule({dailyReminderID, kDailyDelay, QT_TRANSLATE_NOOP("Terms", "Daily Available"),
              QT_TRANSLATE_NOOP("Terms", "Receive your daily reward"), Qt::green, kIcon, kSound});
}

void Reminders::OnPaused()
{
    // OnResumed measures the absence from this moment.
    _applicationLeftTime = Time::LocalNow();
    _pauseUsedAllowance = ScheduleReturnReminder();
    ScheduleVideoReminder();
}

void Reminders::OnResumed()
{
    // A reminder that cannot have come yet does not count.
    const std::chrono::seconds away(_applicationLeftTime.secsTo(Time::LocalNow()));
    // The exchange clears the flag, so one pause is refunded at most once and a resume without a
    // pause refunds nothing. With a delay of 30 minutes, 10 minutes away gives the allowance back,
    // while 45 leaves it spent.
    if (std::exchange(_pauseUsedAllowance, false) && away < std::chrono::minutes(Config().RemindInMinutes)) {
        Preferences::SetInt(kAmountKey, Preferences::GetInt(kAmountKey) - 1);
        Cancel(reminderafterPauseID);
    }
    Cancel(videoRemiderID);
}
