#pragma once

#include "lobby/lists/DifficultyType.h"
#include "lobby/lists/PatternPictureView.h"

#include <QQmlListProperty>

namespace Tessaly::Stitch::UI {

/// A pattern's tile in a list. Lists reuse it: each SetPattern replaces what it shows.
class PatternView : public Tessaly::Stitch::UI::PatternPictureView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlListProperty<Tessaly::Stitch::UI::DifficultyType> difficultyTypes READ DifficultyTypes FINAL)
    Q_PROPERTY(Tessaly::Stitch::UI::DifficultyType* difficulty MEMBER _difficulty NOTIFY changed FINAL)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed FINAL)
    Q_PROPERTY(int patternId READ PatternId NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool avalibleForAds MEMBER _avalibleForAds NOTIFY changed FINAL)
    Q_PROPERTY(bool ownedIcon MEMBER _ownedIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool newIcon MEMBER _newIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool inProgressIcon MEMBER _inProgressIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool completeIcon MEMBER _completeIcon NOTIFY changed FINAL)
    /// What bounces on a click.
    Q_PROPERTY(QQuickItem* panel MEMBER _transformPanel NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double animButtonScale MEMBER _animButtonScale NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double animButtonDuration MEMBER _animButtonDuration NOTIFY settingsChanged FINAL)

public:
    using ClickCallBack = std::function<void(PatternView*)>;
    static constexpr int kNoAlbum = -1;

    /// Each pattern's height over its width, as a placer wants them.
    static std::vector<double> RatiosOf(const std::vector<PatternMetaPtr>& metas);

    /// An empty callback leaves the one that is there.
    void SetPattern(const PatternMetaPtr& meta, ClickCallBack clickCallBack, int albumId, bool fromAlbum);
    void UpdatePattern(int patternId);
    void ProgressPreviewSetup(bool changed);
    /// Has the cells of a pattern that was completed elsewhere built, so that its stitches can be shown.
    void UpdateInSeconds();
    void SetDifficulty(int width, int height);
    /// Shows no more of a hidden pattern's picture than fits at its own size.
    Q_INVOKABLE void SetRatio();
    void ActiveNewIcon(bool active);
    void ActiveInProgressIcon(bool active);
    void ActiveCompleteIcon(bool active);

    Q_INVOKABLE virtual void OnPointerClick();
    Q_INVOKABLE void OpenMenu();
    /// Reports the click and opens the pattern.
    void OpenPattern();

    QQuickItem* TransitionObject() { return _transformPanel ? _transformPanel : this; }
    int PatternId() const { return Meta ? Meta->PatternId : -1; }
    bool IsLoading() const { return Meta && !Meta->Hidden && Meta->PatternState == PatternStates::Clear; }
    QString RewardText() const;

    int AlbumId = kNoAlbum;

signals:
    void settingsChanged();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<DifficultyType> DifficultyTypes() { return {this, &_difficultyTypes}; }
    Engine::Routine AwaitCells();

    QList<DifficultyType*> _difficultyTypes;
    DifficultyType* _difficulty = nullptr;
    bool _avalibleForAds = false;
    bool _ownedIcon = false;
    bool _newIcon = false;
    bool _inProgressIcon = false;
    bool _completeIcon = false;
    QQuickItem* _transformPanel = nullptr;
    double _animButtonScale = 0.95;
    double _animButtonDuration = 0.07;

    ClickCallBack _clickCallBack;
    PatternStates _shownState = PatternStates::Clear;
    Engine::TaskHandle _awaitingCells;
    Engine::TaskHandle _bounce;
};

} // namespace Tessaly::Stitch::UI
