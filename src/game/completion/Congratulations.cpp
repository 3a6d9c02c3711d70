/*
 * Runs the completion screen around the replay, which ShowWindow starts. Changes of the replay and
 * of the held button both lead to UpdateContinue, which decides whether the button skips or
 * leaves.
 */
#include "game/completion/Congratulations.h"

#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/promos/PromoManager.h"
#include "framework/audio/AudioManager.h"

#include <utility>

namespace Tessaly::Stitch::UI {
namespace {

constexpr double kContinueDelaySeconds = 0.5;

} // namespace

void Congratulations::OnCreated()
{
    if (_drawingAnimation)
        connect(_drawingAnimation, &HistoryAnimation::changed, this, &Congratulations::UpdateContinue);
}

void Congratulations::ShowWindow(const PatternMeta& meta, const PatternDataPtr& pattern,
                                 const PatternHistoryPtr& history)
{
    if (UserManager::Info().scriptData.newPlayer_SEG == "firstSession") {
        GSServer::ChangeFirstSessionSegment();
        GLOBAL::SetRestricted(false);
    }
    // Set before the start, because a replay without cells has no frame to wait for and may reach
    // its end at once.
    _drawingAnimation->AnimationEndAction = OnAnimationEnd;
    _drawingAnimation->StartHistoryAnimation(meta, pattern, history);
    _hashTag = GeneralGameConfig::Instance().Value().shareHashTag;
    emit changed();
}

void Congratulations::OnAnimationEnd()
{
    AudioManager::PlayFx(SoundsTypes::victory_1);
    PromoManager::CheckPlacement("PatternComplete");
}

void Congratulations::Close()
{
    if (UserManager::instance)
        UserManager::instance->UpdateData();
    emit onClose();
}

void Congratulations::SkipOrContinue()
{
    if (_continueShown)
        Close();
    else if (_drawingAnimation)
        _drawingAnimation->CompleteHistoryAnimation();
}

void Congratulations::SetButtonHeld(bool held)
{
    if (std::exchange(_buttonHeld, held) == held)
        return;
    UpdateContinue();
    emit changed();
}

void Congratulations::UpdateContinue()
{
    const bool finished = _drawingAnimation && _drawingAnimation->Finished();
    // A replay that starts anew takes "Continue" back without delay.
    if (!finished && _continueShown) {
        _continueShown = false;
        emit changed();
    }
    // Holding the button cancels the countdown; letting go starts it again with the full half
    // second.
    if (!finished || _continueShown || _buttonHeld) {
        _showingContinue.Stop();
        return;
    }
    // The replay's signal also fires for other changes. A running countdown is kept, or each of
    // them would put "Continue" off by another half second.
    if (_showingContinue.IsRunning())
        return;
    _showingContinue = CallLater(kContinueDelaySeconds, [this] {
        _continueShown = true;
        emit changed();
    });
}

bool Congratulations::OnBackKey()
{
    // Leaves at once, even while the replay is running.
    Close();
    return true;
}

} // namespace Tessaly::Stitch::UI
