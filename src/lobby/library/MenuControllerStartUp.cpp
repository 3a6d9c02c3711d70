#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr int kFakeTutorialCells = 110;
constexpr int kFakeTutorialColors = 24;

} // namespace

void MenuController::OnFirstFrame()
{
    StartRoutine(StartUp());
}

Engine::Routine MenuController::StartUp()
{
    ReadLibrary();
    emit OnCategoryUpdated();
    co_return;
}

void MenuController::FakeLoadTutorialPattern()
{
    if (GetPatternMeta(kTutorialPatternId))
        return;
    const PatternMeta meta(kTutorialPatternId, {}, kFakeTutorialCells, kFakeTutorialCells,
                           kFakeTutorialColors, false);
    Build(AddPattern(meta), nullptr, [](BuildEnd) {});
}

} // namespace Tessaly::Stitch::UI
