/*
 * Groups the general, ads and reminder settings and passes each to a visitor under its key, for
 * both const and mutable records.
 */
#pragma once

#include "backend/config/GeneralConfig.h"
#include "economy/ads/AdsConfig.h"
#include "economy/reminders/LocalNotifConfig.h"

/// The three main configuration records as one.
struct GSConfig
{
    GeneralConfig General;
    AdsConfig Ads;
    LocalNotifConfig LocalNotification;

    static void Fields(auto& self, auto&& field)
    {
        field("General", self.General);
        field("Ads", self.Ads);
        field("LocalNotification", self.LocalNotification);
    }
};
