/*
 * Tracks the percentage of the running game and opens a reward window for each milestone newly
 * passed. OnFrame polls the controller about once per kInterval of real time, and UpdateProgress
 * bakes the value that Fill reads. Restart discards both the value and the milestone count
 * whenever a game is initialised.
 */
#include "game/modes/LevelProgressBar.h"

#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "game/rules/StitchController.h"

namespace Tessaly::Stitch {

namespace {

constexpr double kInterval = 1;
constexpr int kLeastShownPercent = 5;

} // namespace

int LevelProgressBar::GetProgress()
{
    return StitchController::Instance ? StitchController::Instance->Percent() : 0;
}

void LevelProgressBar::OnActivated()
{
    Restart();
    if (const StitchController* controller = StitchController::Instance)
        ConnectWhileActive(controller, &StitchController::onInitted, &LevelProgressBar::Restart);
}

void LevelProgressBar::Restart()
{
    _updateTimer = kInterval;
    _bakedProgress = 0;
    _milestonesPassed.reset();
    emit changed();
}

void LevelProgressBar::OnFrame()
{
    _updateTimer -= Engine::Time::RealDelta();
    const bool due = _updateTimer <= 0;
    if (due)
        _updateTimer = kInterval;
    // A finished game ends sooner than the next refresh may come.
    if (due || !_milestonesPassed || GetProgress() == 100)
        UpdateProgress();
}

void LevelProgressBar::UpdateProgress()
{
    // At 0 percent this also returns right after a restart, so _milestonesPassed stays empty and
    // OnFrame calls again every frame until the percentage changes.
    if (std::exchange(_bakedProgress, GetProgress()) == GetProgress())
        return;
    emit changed();
    // The first change after a restart takes the milestones already reached as passed, so a
    // resumed game does not reward them again. Later, going from 1 to 3 opens windows for
    // milestones 1 and 2.
    const int passed = _milestonesPassed.value_or(MilestonesReached());
    for (int milestone = passed; milestone < MilestonesReached(); ++milestone) {
        constexpr PopUpType kWindow = PopUpType::LevelProgressReward;
        PopUpManager::ShowAlert(kWindow, ToString(kWindow), true, " ", 0, {}, {}, milestone);
    }
    // The count never drops when progress does, so regaining a milestone brings no second reward.
    _milestonesPassed = std::max(passed, MilestonesReached());
}

void LevelProgressBar::ShowPromo() const
{
    PopUpManager::ShowAlert(PopUpType::Promo, PromoPrefabName, true, " ");
}

double LevelProgressBar::Fill() const
{
    // At 2 percent the bar still shows 0.05.
    return std::max(kLeastShownPercent, _bakedProgress) / 100.0;
}

} // namespace Tessaly::Stitch
