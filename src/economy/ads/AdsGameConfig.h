#pragma once

#include "economy/ads/AdsConfig.h"
#include "framework/config/ScriptableDI.h"

/// The configuration asset of the AdsConfig record.
class AdsGameConfig : public ScriptableDI<AdsConfig>
{
public:
    AdsGameConfig() : ScriptableDI("AdsGameConfig", ScriptableSaveOption::ConfigGamesparks) {}
    static AdsGameConfig& Instance() { return PerRunInstance<AdsGameConfig>(); }
};
