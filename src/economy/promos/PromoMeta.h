#pragma once

#include "engine/time/Time.h"

/// How often and when one promotion was shown and used.
struct PromoMeta
{
    QString Id;
    bool IsUsed = false;
    int UsedTimes = 0;
    /// In UTC ticks, like `firstShown`; 0 means never.
    qint64 lastShown = 0;
    /// Not stored.
    int ShownDuringSesion = 0;
    qint64 firstShown = 0;

    QDateTime LastShown() const { return Engine::Time::UtcFromTicks(lastShown); }
    void SetLastShown(const QDateTime& time) { lastShown = Engine::Time::ToTicks(time); }
    QDateTime FirstShown() const { return Engine::Time::UtcFromTicks(firstShown); }
    void SetFirstShown(const QDateTime& time) { firstShown = Engine::Time::ToTicks(time); }

    /// When a promotion that lasts so long from its first show runs out.
    QDateTime EndAfter(int hours) const { return FirstShown().addSecs(qint64{hours} * 3600); }

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("IsUsed", self.IsUsed);
        field("UsedTimes", self.UsedTimes);
        field("lastShown", self.lastShown);
        field("firstShown", self.firstShown);
    }
};
