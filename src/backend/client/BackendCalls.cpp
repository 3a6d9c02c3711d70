/*
 * Shows backend failures as a two-second toast, with a ready-made text for connection problems.
 */
#include "backend/client/BackendCalls.h"

#include "framework/windows/PopUpManager.h"

void ShowFailure(const QString& text)
{
    constexpr double kSeconds = 2;
    PopUpManager::ShowInfoField(text, kSeconds);
}

void ShowConnectionProblems()
{
    ShowFailure(QT_TRANSLATE_NOOP("Terms", "Connection Problems"));
}
