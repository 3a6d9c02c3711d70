#pragma once

#include "framework/config/ScriptableDI.h"

/// From how many rewarded ads the two revenue events are sent, and what each ad is worth in them.
struct AnalyticsConfig
{
    float RevenuePurchase = 0;
    int LevelAchivedShowCount = 0;
    float RevenueLevelAchived = 0;
    int AdPurchaseShowCount = 0;
    /// The game's key with the attribution service.
    QString AppsFlyerDevKey;

    static void Fields(auto& self, auto&& field)
    {
        field("RevenuePurchase", self.RevenuePurchase);
        field("LevelAchivedShowCount", self.LevelAchivedShowCount);
        field("RevenueLevelAchived", self.RevenueLevelAchived);
        field("AdPurchaseShowCount", self.AdPurchaseShowCount);
        field("AppsFlyerDevKey", self.AppsFlyerDevKey);
    }
};

class Analytics : public ScriptableDI<AnalyticsConfig>
{
public:
    Analytics() : ScriptableDI("Analytics", ScriptableSaveOption::None) {}
    static Analytics& Instance() { return PerRunInstance<Analytics>(); }
};
