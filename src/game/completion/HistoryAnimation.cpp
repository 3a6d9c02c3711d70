/*
 * Replays how a picture was stitched and asks for the coins for finishing and sharing it.
 * StartHistoryAnimation keeps the pattern and its history, requests the reward and restarts the
 * replay, and Replay then paints cell by cell into _picture over many frames. Sharing uses a copy
 * of the item, which SetUpShare restarts with its own end action and its own choice of playing or
 * skipping.
 */
#include "game/completion/HistoryAnimation.h"

#include "backend/account/UserManager.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/capture/ObjectCapture.h"
#include "lobby/share/CaptureAndShare.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Tessaly::Stitch::UI {
namespace {

constexpr double kReplayFrameRate = 60;
constexpr double kShortestReplaySeconds = 1;
/// Long enough to read a sentence of two lines.
constexpr double kUnpaidNoticeSeconds = 4;

int RewardFor(int cells)
{
    constexpr int kSmallPattern = 10'000;
    constexpr int kMediumPattern = 20'000;
    // Both limits are inclusive: 10,000 cells earn 100, 10,001 earn 300 and 20,001 earn 500.
    if (cells <= kSmallPattern)
        return 100;
    return cells <= kMediumPattern ? 300 : 500;
}

/// The coloured cells that hold a stitch, the earliest first.
std::vector<int> ReplayOrder(const PatternData& pattern, const std::vector<int>& history)
{
    // The history counts only if it has one entry for each cell, where -1 means no stitch.
    // Otherwise all coloured cells are replayed in grid order.
    const bool recorded = history.size() == pattern.Pixels.size();
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(pattern.Pixels); ++cell) {
        if (pattern.Pixels[cell] != kNoColor && !(recorded && history[cell] == -1))
            cells.push_back(cell);
    }
    // A history of 5, -1, 2 replays cell 2 and then cell 0. Equal entries stay in grid order.
    if (recorded)
        std::ranges::stable_sort(cells, {}, [&](int cell) { return history[cell]; });
    return cells;
}

} // namespace

HistoryAnimation::HistoryAnimation()
{
    connect(this, &QQuickItem::widthChanged, this, &HistoryAnimation::pictureSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &HistoryAnimation::pictureSizeChanged);
}

void HistoryAnimation::OnCreated()
{
    // An item with an _original takes over its pattern and history, so that it can be restarted
    // without being given them.
    if (_original) {
        _patternData = _original->_patternData;
        _history = _original->_history;
    }
}

void HistoryAnimation::StartHistoryAnimation(const PatternMeta& patternMeta,
                                             const PatternDataPtr& patternData,
                                             const PatternHistoryPtr& patternHistory)
{
    _patternData = patternData;
    _history = patternHistory ? patternHistory->cellsOrder : std::vector<int>();
    // Comes before changed(), so that listeners read the new reward.
    GrantReward(patternMeta);
    _shareAwardOffered = !UserManager::Info().scriptData.shareRewardGiven;
    emit changed();

    // Left set, this would make the new replay paint all its cells without waiting for a frame.
    _skipToEnd = false;
    setVisible(true);
    Restart();
}

void HistoryAnimation::GrantReward(const PatternMeta& meta)
{
    // Reset first, so that a picture already paid for shows no coins from an earlier one.
    _rewardAmount = 0;
    if (UserManager::Info().RewardForPatternGiven(meta.PatternId))
        return;
    // The amount is shown before the payment is confirmed, and the callback below takes it back.
    _rewardAmount = RewardFor(meta.Width * meta.Height);
    // Coins that were not paid are not shown; they are asked for again when the picture is next opened.
    UserManager::PatternComplete(
        meta.PatternId, _rewardAmount, {}, Engine::Guarded(this, [this] {
            _rewardAmount = 0;
            emit changed();
            PopUpManager::ShowInfoField(
                QCoreApplication::translate("Terms",
                                            "The coins for this picture could not be given yet. Open "
                                            "it again once the connection is back to collect them."),
                kUnpaidNoticeSeconds);
        }));
}

void HistoryAnimation::StartShare(int type)
{
    // The cast gives null for a missing item as well as for one of another type.
    auto* share = qobject_cast<CaptureAndShare*>(_captureAndShare);
    if (!share || !_patternData)
        return;
    share->SetupAction =
        Engine::Guarded(this, [this](QQuickItem* copy, bool video) { SetUpShare(copy, video); });
    share->videoDuration = _additionalDelay;
    share->SetType(static_cast<PostShareAction>(type));
}

void HistoryAnimation::SetUpShare(QQuickItem* copy, bool video)
{
    if (auto* replay = Engine::FindInChildren<HistoryAnimation>(copy)) {
        // A video is captured while the replay plays and resumes from its end action, which must
        // be in place before Restart.
        if (video)
            replay->AnimationEndAction =
                Engine::Guarded(ObjectCapture::instance, [] { ObjectCapture::instance->Resume(); });
        // A still image needs only the finished picture, so its replay does not wait for frames.
        replay->_skipToEnd = !video;
        replay->Restart();
    }
    if (UserManager::Info().scriptData.shareRewardGiven)
        return;
    UserManager::ShareComplete(Engine::Guarded(this, [this] {
        _shareAwardOffered = false;
        emit changed();
    }));
}

void HistoryAnimation::Restart()
{
    // Two routines at once would both paint into _picture, so the running one is stopped first.
    StopHistoryAnimation();
    if (_patternData)
        _replay = StartRoutine(Replay(_patternData));
}

// Holding its own pointer keeps the pattern alive across the waits, even if _patternData is
// replaced.
Engine::Routine HistoryAnimation::Replay(PatternDataPtr pattern)
{
    _picture = Engine::Texture::Make(pattern->Width, pattern->Height);
    _finished = false;
    emit changed();
    emit pictureSizeChanged();

    const std::vector<int> cells = ReplayOrder(*pattern, _history);
    const auto count = static_cast<double>(cells.size());
    // The lower bound of 1 avoids a division by zero for a pattern without cells.
    const double share = count / std::max(1, pattern->Width * pattern->Height);
    const double seconds = std::max(kShortestReplaySeconds, _historyAnimationDuration * share);
    // 6,100 cells in 10 seconds make 10.17 a frame, rounded up to 11. Without cells this is 0, but
    // then the loop that divides by it never runs.
    const auto cellsPerFrame = static_cast<int>(std::ceil(count / (seconds * kReplayFrameRate)));

    int drawn = 0;
    for (const int cell : cells) {
        // In a pattern 50 wide, cell 120 is at x 20, y 2.
        _picture->SetPixel(cell % pattern->Width, cell / pattern->Width,
                           pattern->Palette[pattern->Pixels[cell]]);
        // Checked after each batch, so a skip in the middle of the replay paints the rest in one
        // go.
        if (++drawn % cellsPerFrame == 0 && !_skipToEnd) {
            _picture->Apply();
            co_await Engine::NextFrame();
        }
    }
    // Shows the cells since the last full batch, or all that a skip has painted.
    _picture->Apply();
    // Set before the end action runs, so that the action already finds the replay finished.
    _finished = true;
    emit changed();
    if (AnimationEndAction)
        AnimationEndAction();
}

QSizeF HistoryAnimation::PictureSize() const
{
    // The frame is kept from being negative. A picture of 100 by 50 in a frame of 200 by 200 is
    // shown at 200 by 100.
    const QSizeF frame = size().expandedTo({0, 0});
    return _picture ? QSizeF(_picture->Size()).scaled(frame, Qt::KeepAspectRatio) : frame;
}

} // namespace Tessaly::Stitch::UI
