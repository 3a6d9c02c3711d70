#include "backend/client/BackendCalls.h"

#include "engine/core/Console.h"

void ShowFailure(const QString& text)
{
    Engine::Console::Info(text);
}

void ShowConnectionProblems()
{
    ShowFailure(QT_TRANSLATE_NOOP("Terms", "Connection Problems"));
}
