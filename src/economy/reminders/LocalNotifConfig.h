/*
 * Holds the defaults for the local reminders and lists them by name, so that one function can
 * visit every setting.
 */
#pragma once

#include <QStringList>

/// When the local reminders come and what they say.
struct LocalNotifConfig
{
    int RemindInMinutes = 30;
    int RemindPerDay = 2;
    // The texts are only marked for translation here and looked up when scheduled, so the English
    // wording is also the lookup key.
    QStringList ReminderTexts{QT_TRANSLATE_NOOP("Terms", "Cross-stitches are waiting")};
    QStringList DailyTexts{QT_TRANSLATE_NOOP("Terms", "Daily bonus")};
    QString PatternInProgressText = QT_TRANSLATE_NOOP("Terms", "Pattern is waiting for your touch");
    qint64 PatternInProgressDelayInDays = 3;
    QString ReminderVideoTexts = QT_TRANSLATE_NOOP("Terms", "Video to buy ablum is available");

    // A new setting must be added here too, or visitors won't see it.
    static void Fields(auto& self, auto&& field)
    {
        field("RemindInMinutes", self.RemindInMinutes);
        field("RemindPerDay", self.RemindPerDay);
        field("ReminderTexts", self.ReminderTexts);
        field("DailyTexts", self.DailyTexts);
        field("PatternInProgressText", self.PatternInProgressText);
        field("PatternInProgressDelayInDays", self.PatternInProgressDelayInDays);
        field("ReminderVideoTexts", self.ReminderVideoTexts);
    }
};
