/*
 * Ties the reminder settings to their named configuration asset and hands out one instance per
 * run, which the reminder code reads through Value().
 */
#pragma once

#include "economy/reminders/LocalNotifConfig.h"
#include "framework/config/ScriptableDI.h"

/// The configuration asset of the local reminders.
class LocalNotificationConfig : public ScriptableDI<LocalNotifConfig>
{
public:
    LocalNotificationConfig()
        : ScriptableDI("LocalNotificationConfig", ScriptableSaveOption::ConfigGamesparks)
    {
    }
    static LocalNotificationConfig& Instance() { return PerRunInstance<LocalNotificationConfig>(); }
};
