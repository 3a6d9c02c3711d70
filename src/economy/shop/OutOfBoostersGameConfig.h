#pragma once

#include "framework/config/ScriptableDI.h"

/// How the booster purchase windows sell: on, for coins beside the balance; off, a use button instead.
struct OutOfBoostersConfig
{
    bool CoinsOrShop = false;

    static void Fields(auto& self, auto&& field) { field("CoinsOrShop", self.CoinsOrShop); }
};

/// The configuration asset of the OutOfBoostersConfig record.
class OutOfBoostersGameConfig : public ScriptableDI<OutOfBoostersConfig>
{
public:
    OutOfBoostersGameConfig() : ScriptableDI("OutOfBoostersGameConfig", ScriptableSaveOption::None) {}
    static OutOfBoostersGameConfig& Instance() { return PerRunInstance<OutOfBoostersGameConfig>(); }
};
