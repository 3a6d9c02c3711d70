/*
 * Ties the GeneralConfig record to its asset name and save option, and gives access to it through
 * one shared instance.
 */
#pragma once

#include "backend/config/GeneralConfig.h"
#include "framework/config/ScriptableDI.h"

/// The configuration asset of the game-wide settings: `GeneralGameConfig::Instance().Value()`.
class GeneralGameConfig : public ScriptableDI<GeneralConfig>
{
public:
    GeneralGameConfig() : ScriptableDI("GeneralGameConfig", ScriptableSaveOption::ConfigGamesparks) {}

    static GeneralGameConfig& Instance() { return PerRunInstance<GeneralGameConfig>(); }
};
