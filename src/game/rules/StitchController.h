#pragma once

#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/PatternMeta.h"
#include "game/rules/IdleCountdown.h"
#include "game/rules/StitchRules.h"

namespace Tessaly::Stitch {

/// The root of the game screen: it runs the StitchRules on the open pattern, tells the views what they do,
/// ends the game and keeps its time. Input counts from onProgressUpdate on.
class StitchController : public Engine::Behaviour, private StitchRules::Listener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool easyMode READ EasyMode WRITE SetEasyMode NOTIFY easyModeChanged FINAL)
    /// The share of right cells; 0 until they are counted.
    Q_PROPERTY(int percent READ Percent NOTIFY percentChanged FINAL)

public:
    inline static Engine::Ref<StitchController> Instance;
    /// The open pattern is the tutorial, most of which the game stitches by itself.
    inline static Engine::PerRun<bool> StartTutorialPattern;

    /// Starts a game, while the controller is active. The progress must fit the data; it is changed in place.
    void SetData(PatternMetaPtr meta, PatternDataPtr data, ProgressDataPtr progress);
    /// The player is on the way out: nothing more is stitched, and the game will not end.
    void Leave();
    /// The cells are counted, and the game has not been left.
    bool taskCompleted() const { return _rules.IsOpen(); }

    /// Positions are in cells, from the bottom left corner.
    Q_INVOKABLE void DrawPixel(QPointF position) { _rules.DrawPixel(position); }
    Q_INVOKABLE void DragingPixels(const QList<QPointF>& positions) { _rules.DragingPixels(positions); }
    void BoostDraw(const PixelList& cells) { _rules.BoostDraw(cells); }
    void ProcessDrawnPixels(const PixelList& cells) { _rules.ProcessDrawnPixels(cells); }
    void UnstichSeveral(int amount) { _rules.UnstichSeveral(amount); }
    void AutoStitchOnTutorial() { _rules.AutoStitchOnTutorial(); }
    void CheckProgress();

    Q_INVOKABLE void SetCurrentColor(int colorId) { _rules.SetCurrentColor(colorId); }
    /// SetCurrentColor on the instance, if there is one.
    static void SetColor(int colorId);
    int CurrentColorId() const { return _rules.CurrentColorId(); }
    /// Asks the player's account again whether the current colour is shielded.
    void UpdateColorSafe();
    bool IsColorSafe() const { return _rules.isColorSafe; }

    bool EasyMode() const { return _rules.settings.easyMode; }
    void SetEasyMode(bool on);
    void SetBombBosterSize(int diameter) { _rules.settings.bombSize = diameter; }
    int BombSize() const { return _rules.settings.bombSize; }
    BoosterType CurrentBooster() const { return _rules.boosterType; }
    void SetCurrentBooster(BoosterType booster) { _rules.boosterType = booster; }
    /// During OnCellDrawn: whether those cells are a bomb's.
    bool IsBombing() const { return _rules.IsBombing(); }

    int PixelsToDraw() const { return _rules.Tally().pixelsToDraw; }
    int CorrectPixels() const { return _rules.Tally().correctPixels; }
    int Percent() const { return _percent; }
    int TotalColors() const;
    int TotalMistakes() const { return static_cast<int>(_rules.Tally().wrongPixelsPositions.size()); }
    std::optional<PixelData> LastMistake() const { return _rules.LastMistake(); }
    QSize PatternSize() const;
    QPoint GetLastCell() const { return _rules.GetLastCell(); }
    Engine::Color32 GetColorById(int colorId) const { return CurrentData->Palette.at(colorId); }

    Q_INVOKABLE void ResetInterstitialTimer() { _inactivity.Restart(); }

    /// The open pattern; null before the first game.
    PatternMetaPtr CurrentMeta;
    PatternDataPtr CurrentData;
    ProgressDataPtr CurrentProgress;

signals:
    // A game starts with these four, in this order. The first two come before the cells are counted.
    void onInitted();
    void onPatternUpdate(const PatternDataPtr& data);
    void PatternInitedEvent();
    void onProgressUpdate(const ProgressDataPtr& progress);

    /// On every selection; kNoColor for none.
    void colorChanged(int colorId);
    void colorDone(int colorId, bool done);
    void colorSafe(int colorId, bool shielded);

    /// The cells that one operation changed, with their new colours.
    void OnCellDrawn(const PixelList& cells);
    /// After OnCellDrawn: those of them that were cleared, with the colours they held.
    void OnClearCell(const PixelList& cells);
    void OnWrongCell(const std::optional<PixelData>& lastMistake);
    /// Once a game, a moment after the last right stitch.
    void OnGameComplete();
    /// For whoever opens the game from a picture that should fly onto the board.
    void OnTransition(QQuickItem* start, const Engine::Sprite& sprite);

    void easyModeChanged();
    void percentChanged();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override { Leave(); }

private:
    void ColorSelected(int colorId) override;
    void ColorDoneChanged(int colorId, bool done) override { emit colorDone(colorId, done); }
    void MistakesChanged(bool made) override;
    void Processed(const PixelList& changed, const PixelList& cleared) override;

    Engine::Routine Start();
    void Announce();
    Engine::Routine End();
    void ShowPercent();

    StitchRules _rules{*this};
    IdleCountdown _inactivity;
    Engine::TaskHandle _ending;
    int _percent = 0;
    bool _announced = false;
    bool _gameCompleted = false;
};

} // namespace Tessaly::Stitch
