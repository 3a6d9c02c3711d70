#pragma once

#include <QDateTime>

/// Schedules the local notifications that call the player back, and takes back those that are not needed.
class Reminders
{
public:
    static constexpr int dailyReminderID = 1;
    static constexpr int videoRemiderID = 2;
    static constexpr int patternReminderID = 3;
    static constexpr int reminderafterPauseID = 30;

    static void OnStart();
    static void OnDailyClaimed();
    void OnPaused();
    void OnResumed();

private:
    QDateTime _applicationLeftTime;
    bool _pauseUsedAllowance = false;
};
