#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/PatternData.h"
#include "game/records/PatternHistory.h"
#include "game/records/PatternMeta.h"

namespace Tessaly::Stitch::UI {

/// Redraws a finished picture in the order in which it was stitched, and grants its coins the first time.
/// Its own rectangle is the frame that the picture is fitted into.
class HistoryAnimation : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The longest replay, in seconds.
    Q_PROPERTY(double historyAnimationDuration MEMBER _historyAnimationDuration NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* picture READ Picture NOTIFY changed FINAL)
    Q_PROPERTY(QSizeF pictureSize READ PictureSize NOTIFY pictureSizeChanged FINAL)
    Q_PROPERTY(bool finished MEMBER _finished NOTIFY changed FINAL)
    /// 0 when the pattern was rewarded before.
    Q_PROPERTY(int rewardAmount MEMBER _rewardAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool shareAwardOffered MEMBER _shareAwardOffered NOTIFY changed FINAL)
    /// The CaptureAndShare that captures a copy of this replay.
    Q_PROPERTY(QQuickItem* captureAndShare MEMBER _captureAndShare FINAL)
    /// How long a video goes on showing the finished picture, in seconds.
    Q_PROPERTY(double additionalDelay MEMBER _additionalDelay FINAL)
    /// Set on a copy, which replays what its original does.
    Q_PROPERTY(Tessaly::Stitch::UI::HistoryAnimation* original MEMBER _original FINAL)

public:
    HistoryAnimation();

    /// Without a history the cells come in their own order.
    void StartHistoryAnimation(const PatternMeta& patternMeta, const PatternDataPtr& patternData,
                               const PatternHistoryPtr& patternHistory);
    /// Draws all that is left at once.
    Q_INVOKABLE void CompleteHistoryAnimation() { _skipToEnd = true; }
    void StopHistoryAnimation() { _replay.Stop(); }
    /// `type` is a PostShareAction.
    Q_INVOKABLE void StartShare(int type);

    Engine::Texture* Picture() const { return _picture.get(); }
    bool Finished() const { return _finished; }

    /// Runs when a replay has drawn its last cell.
    std::function<void()> AnimationEndAction;

signals:
    void changed();
    void pictureSizeChanged();

protected:
    void OnCreated() override;
    void OnActivated() override { Restart(); }

private:
    void GrantReward(const PatternMeta& meta);
    void SetUpShare(QQuickItem* copy, bool video);
    void Restart();
    Engine::Routine Replay(PatternDataPtr pattern);
    QSizeF PictureSize() const;

    double _historyAnimationDuration = 5;
    QQuickItem* _captureAndShare = nullptr;
    double _additionalDelay = 0;
    HistoryAnimation* _original = nullptr;
    PatternDataPtr _patternData;
    std::vector<int> _history;
    bool _skipToEnd = false;
    Engine::TaskHandle _replay;

    Engine::TexturePtr _picture;
    bool _finished = false;
    int _rewardAmount = 0;
    bool _shareAwardOffered = false;
};

} // namespace Tessaly::Stitch::UI
