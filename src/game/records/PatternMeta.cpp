/*
 * Creates catalogue entries, marked as updated from the start, and checks the ranges of loaded
 * ones.
 */
#include "game/records/PatternMeta.h"

PatternMeta::PatternMeta(int patternId, QString category, int width, int height, int colorsAmount,
                         bool isTutorial)
    : Updated(true), PatternId(patternId), Category(std::move(category)), Width(width), Height(height),
      ColorsAmount(colorsAmount), IsTutorial(isTutorial)
{
}

bool PatternMeta::IsConsistent() const
{
    // Relies on Clear being the first enumerator and Completed the last.
    return PatternState >= PatternStates::Clear && PatternState <= PatternStates::Completed && Width >= 0 &&
           Height >= 0 && ColorsAmount >= 0;
}
