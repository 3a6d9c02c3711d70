#pragma once

#include "game/records/Wallet.h"

#include <QString>

#include <memory>
#include <vector>

enum class PatternStates { Clear, InProgress, Completed };

/// One pattern's catalogue entry and the player's state on it.
struct PatternMeta
{
    PatternMeta() = default;
    PatternMeta(int patternId, QString category, int width, int height, int colorsAmount, bool isTutorial);

    /// The pattern changed since its thumbnail was drawn.
    bool Updated = false;
    bool ProgressChecked = false;
    PatternStates PatternState = PatternStates::Clear;
    Wallet boostersUsed;
    /// In seconds.
    float timeSpendInPattern = 0;
    int PatternId = 0;
    QString Category;
    /// The local time of the last opening, in ticks.
    qint64 LastModified = 0;
    /// Not stored.
    bool Premium = false;
    /// The lobby hides the picture until it is completed.
    bool Hidden = false;
    int Width = 0;
    int Height = 0;
    int ColorsAmount = 0;
    /// Made from the player's photo.
    bool IsCustom = false;
    bool IsTutorial = false;

    /// Whether the state is a known one and no size is negative.
    bool IsConsistent() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Updated", self.Updated);
        field("ProgressChecked", self.ProgressChecked);
        field("patternState", self.PatternState);
        field("boostersUsed", self.boostersUsed);
        field("timeSpendInPattern", self.timeSpendInPattern);
        field("PatternId", self.PatternId);
        field("Category", self.Category);
        field("LastModified", self.LastModified);
        field("Hidden", self.Hidden);
        field("Width", self.Width);
        field("Height", self.Height);
        field("ColorsAmount", self.ColorsAmount);
        field("IsCustom", self.IsCustom);
        field("IsTutorial", self.IsTutorial);
    }
};

using PatternMetaPtr = std::shared_ptr<PatternMeta>;

/// The backend's answer to "GetActivePatterns".
struct PatternsList
{
    std::vector<PatternMeta> patternsMeta;

    static void Fields(auto& self, auto&& field) { field("patternsMeta", self.patternsMeta); }
};
