/*
 * Connects the stitching rules to the views, the sounds, the ads and the clock. SetData swaps the
 * records in and starts a routine that has the cells counted in a job, opens the rules and
 * announces the state. From then on the rules call the listener methods here, which pass the news
 * on as signals, and after an operation CheckProgress starts or stops the delayed end. Leave takes
 * all this down, and SetData goes through it first.
 */
#include "game/rules/StitchController.h"

#include "backend/account/UserManager.h"
#include "backend/firebase/FirebaseRemoteConfigExtension.h"
#include "economy/ads/IAdsManager.h"
#include "economy/promos/PromoManager.h"
#include "engine/input/Input.h"
#include "engine/time/Job.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/PopUpManager.h"
#include "game/input/ZoomAndMove.h"

namespace Tessaly::Stitch {

namespace {

constexpr double kTutorialFillDelay = 0.5;
constexpr double kEndDelay = 0.5;

} // namespace

void StitchController::OnCreated()
{
    Instance = this;
    if (auto* ads = ServiceLocator::Get<Ads::IAdsManager>()) {
        const auto restart = &StitchController::ResetInterstitialTimer;
        connect(ads->Events(), &Ads::AdsEvents::RewardStarted, this, restart);
        connect(ads->Events(), &Ads::AdsEvents::RewardCanceled, this, restart);
        connect(ads->Events(), &Ads::AdsEvents::RewardCompleted, this, restart);
    }
}

void StitchController::SetData(PatternMetaPtr meta, PatternDataPtr data, ProgressDataPtr progress)
{
    Q_ASSERT(progress->Fits(*data));
    // Comes before the swap, so that no routine of the former game goes on with the new records.
    Leave();
    CurrentMeta = std::move(meta);
    CurrentData = std::move(data);
    CurrentProgress = std::move(progress);
    _gameCompleted = false;
    // The rules are closed and their tally is empty, so this shows 0 until the count is in.
    ShowPercent();
    emit onInitted();
    emit onPatternUpdate(CurrentData);
    StartRoutine(Start());

    using Assets::Scripts::Firebase::FirebaseRemoteConfigExtension;
    // This does not start the countdown: the time left stays as it is until a touch, a window or a
    // rewarded ad restarts it.
    _inactivity.SetPeriod(FirebaseRemoteConfigExtension::GetValue("InterstitialWithoutAction").toInt());
}

void StitchController::Leave()
{
    StopAllRoutines();
    _rules.Close();
    _announced = false;
}

Engine::Routine StitchController::Start()
{
    // Captures by value, so the job reads no member that a later SetData could replace meanwhile.
    Engine::Job<PatternTally> counting([data = CurrentData, stitched = CurrentProgress->pixels] {
        return PatternTally::Count(*data, stitched);
    });
    co_await Engine::NextFrame();
    co_await Engine::Until([&] { return counting.IsDone(); });
    _rules.Open(CurrentData, CurrentProgress, counting.Take().value());
    Announce();
    // A game that was left between its last stitch and its end has only the end to come.
    if (CorrectPixels() > 0)
        CheckProgress();

    co_await Engine::NextFrame();
    co_await Engine::Seconds(kTutorialFillDelay);
    if (*StartTutorialPattern) {
        AutoStitchOnTutorial();
        Tessaly::UI::ZoomAndMove::CanTouch = !PopUpManager::IsShowing();
    }
}

void StitchController::Announce()
{
    emit PatternInitedEvent();
    for (const int colorId : _rules.Tally().colorOrder)
        emit colorDone(colorId, _rules.Tally().colorsStates[colorId].Done());
    ShowPercent();
    // Moves on from 0 if that colour is done, so a resumed game opens on the first colour with
    // work left.
    SetCurrentColor(0);
    emit onProgressUpdate(CurrentProgress);
    emit OnWrongCell(LastMistake());
    // Last, or the views would take a shield of an earlier day for one that was just bought.
    _announced = true;
    UpdateColorSafe();
}

void StitchController::CheckProgress()
{
    // Clearing a right cell during the delay calls the end off. Further operations on a complete
    // pattern leave a running delay alone, so it does not start over.
    if (!_rules.IsComplete())
        _ending.Stop();
    else if (!_gameCompleted && !_ending.IsRunning())
        _ending = StartRoutine(End());
}

Engine::Routine StitchController::End()
{
    co_await Engine::Seconds(kEndDelay);
    // Set before the signal, so that a handler that leads back to CheckProgress starts no second
    // end.
    _gameCompleted = true;
    emit OnGameComplete();
}

void StitchController::OnFrame()
{
    if (!CurrentMeta)
        return;
    CurrentMeta->timeSpendInPattern += static_cast<float>(Engine::Time::Delta());
    if (_gameCompleted)
        return;
    if (!Engine::Input::Instance().Touches().isEmpty())
        _inactivity.Restart();
    // An open window holds the countdown at its full period, which then starts to run when the
    // window has closed.
    if (PopUpManager::IsShowing())
        _inactivity.Restart();
    if (_inactivity.Tick(Engine::Time::RealDelta()))
        PromoManager::CheckPlacement("GamePause");
}

void StitchController::SetColor(int colorId)
{
    if (Instance)
        Instance->SetCurrentColor(colorId);
}

void StitchController::UpdateColorSafe()
{
    const int colorId = CurrentColorId();
    // The rules work with this stored answer and do not ask the account themselves, so it has to
    // be fetched again whenever the colour or its protection changes.
    _rules.isColorSafe = CurrentMeta && colorId != kNoColor &&
                         UserManager::Info().ColorProtected(CurrentMeta->PatternId, colorId);
    emit colorSafe(colorId, _rules.isColorSafe);
}

void StitchController::SetEasyMode(bool on)
{
    if (std::exchange(_rules.settings.easyMode, on) != on)
        emit easyModeChanged();
}

int StitchController::TotalColors() const
{
    return CurrentData ? static_cast<int>(CurrentData->Palette.size()) : 0;
}

QSize StitchController::PatternSize() const
{
    return CurrentData ? QSize(CurrentData->Width, CurrentData->Height) : QSize(0, 0);
}

void StitchController::ColorSelected(int colorId)
{
    emit colorChanged(colorId);
    if (_announced)
        UpdateColorSafe();
}

void StitchController::MistakesChanged(bool made)
{
    if (made)
        AudioManager::PlayFx(SoundsTypes::Mistake);
    emit OnWrongCell(LastMistake());
}

void StitchController::Processed(const PixelList& changed, const PixelList& cleared)
{
    // The percentage goes first, so handlers of the cell signals already read the new one.
    ShowPercent();
    if (!changed.empty())
        emit OnCellDrawn(changed);
    if (!cleared.empty())
        emit OnClearCell(cleared);
    CheckProgress();
}

void StitchController::ShowPercent()
{
    // The member holds the new value before the signal goes out. Rounding keeps many stitches
    // silent: the first of 1000 cells leaves it at 0.
    if (std::exchange(_percent, _rules.Percent()) != _rules.Percent())
        emit percentChanged();
}

} // namespace Tessaly::Stitch
