#pragma once

#include "framework/tabs/AnimatedOpener.h"
#include "game/field/MinimapView.h"
#include "game/field/PaletteColor.h"
#include "game/layers/NumericalTexture.h"
#include "game/layers/ProgressTexture.h"

namespace Tessaly::Stitch {
class StitchController;
}

namespace Tessaly::Stitch::UI {

/// The game screen around the board. It joins the stitching controller to the board's input and layers, and
/// shows the palette, the mistakes, the coloured preview and the stitch effects.
class StitchView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // What the template supplies.
    Q_PROPERTY(Tessaly::UI::ZoomAndMove* zoomAndMove MEMBER _zoomAndMove NOTIFY settingsChanged FINAL)
    Q_PROPERTY(NumericalTexture* numericalTexture MEMBER _numericalTexture NOTIFY settingsChanged FINAL)
    Q_PROPERTY(LayeredTexture* colorTexture MEMBER _colorTexture NOTIFY settingsChanged FINAL)
    Q_PROPERTY(LayeredTexture* greyTexture MEMBER _greyTexture NOTIFY settingsChanged FINAL)
    Q_PROPERTY(ProgressTexture* progressTexture MEMBER _progressTexture NOTIFY settingsChanged FINAL)
    Q_PROPERTY(Tessaly::Stitch::UI::MinimapView* minimap MEMBER _minimap NOTIFY settingsChanged FINAL)
    Q_PROPERTY(Tessaly::Stitch::UI::PaletteColor* cleaner MEMBER _cleaner NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* palleteContainer MEMBER _palleteContainer NOTIFY settingsChanged FINAL)
    /// The board at scale 1, and the parent of the stitch effects.
    Q_PROPERTY(QQuickItem* cellContainer MEMBER _cellContainer NOTIFY settingsChanged FINAL)
    /// Where a new shield flies from.
    Q_PROPERTY(QQuickItem* sheldTransform MEMBER _sheldTransform NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* gameGroup MEMBER _gameGroup NOTIFY settingsChanged FINAL)
    Q_PROPERTY(
        Tessaly::UI::AnimatedOpener* animatedOpener MEMBER _animatedOpener NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QQuickItem* textureTransition MEMBER _textureTransition NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString colorPrefab MEMBER _colorPrefab NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString stitchEffectPath MEMBER _stitchEffectPath NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool showStitchEffect MEMBER _showStitchEffect NOTIFY settingsChanged FINAL)
    /// The zoom transition at which the preview is gone, and its alpha on the board shown whole.
    Q_PROPERTY(double zoomStart MEMBER _zoomStart NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double maxAlpha MEMBER _maxAlpha NOTIFY settingsChanged FINAL)

    // What it shows.
    Q_PROPERTY(PaletteLayout paletteLayout READ ChoosePaletteLayout NOTIFY changed FINAL)
    Q_PROPERTY(QQuickItem* selectedButton MEMBER _selectedButton NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* preview READ Preview NOTIFY changed FINAL)
    Q_PROPERTY(bool patternHidden MEMBER _patternHidden NOTIFY changed FINAL)
    Q_PROPERTY(bool progressBarShown MEMBER _progressBarShown NOTIFY changed FINAL)
    Q_PROPERTY(int mistakes MEMBER _mistakes NOTIFY changed FINAL)
    Q_PROPERTY(double transition MEMBER _transition NOTIFY zoomChanged FINAL)
    Q_PROPERTY(double previewAlpha READ PreviewAlpha NOTIFY zoomChanged FINAL)

public:
    enum class PaletteLayout { Phone, TallPhone, Tablet };
    Q_ENUM(PaletteLayout)

    /// An operation that changes more cells than this shows no effects.
    static constexpr int MaxAnimations = 12;

    Q_INVOKABLE void MoveToLastMistake();
    Q_INVOKABLE void ToggleMinimap() { _minimap->Toggle(); }
    Q_INVOKABLE void OnExit();
    Q_INVOKABLE void UpdateBounds() { _zoomAndMove->RecalculateBoundary(true); }
    /// A pan asks nothing of the view: the minimap follows the board by itself.
    Q_INVOKABLE void OnMove() {}
    void StartTransition(QQuickItem* start);

    PaletteLayout ChoosePaletteLayout() const;
    Engine::Texture* Preview() const { return _preview.get(); }
    double PreviewAlpha() const;

signals:
    /// The screen has closed.
    void exited();
    /// A new palette is laid out, and is to be scrolled back to its start.
    void paletteSettled();
    void changed();
    void zoomChanged();
    void settingsChanged();

protected:
    void OnCreated() override;

private:
    void ConnectBoard();
    void GameStarted();
    void UpdatePatternTextures(const PatternDataPtr& data);
    void WrongPixel(const std::optional<PixelData>& cell);
    void UpdateMistakes();
    void OnZoom(double transition);

    void CreatePalette(const std::vector<Engine::Color32>& palette);
    PaletteColor* ButtonOf(int colorId) const { return _colors.value(colorId); }
    void ColorChanged(int colorId);
    void ColorDone(int colorId, bool done);
    void ColorSafe(int colorId, bool shielded);
    void SetSafeColors();

    void PixelDrawn(const PixelList& cells);
    void PixelCleared(const PixelList& cells);
    void ShowStitchEffect(const PixelList& cells, bool draw);

    Tessaly::UI::ZoomAndMove* _zoomAndMove = nullptr;
    NumericalTexture* _numericalTexture = nullptr;
    LayeredTexture* _colorTexture = nullptr;
    LayeredTexture* _greyTexture = nullptr;
    ProgressTexture* _progressTexture = nullptr;
    MinimapView* _minimap = nullptr;
    PaletteColor* _cleaner = nullptr;
    QQuickItem* _palleteContainer = nullptr;
    QQuickItem* _cellContainer = nullptr;
    QQuickItem* _sheldTransform = nullptr;
    QQuickItem* _gameGroup = nullptr;
    Tessaly::UI::AnimatedOpener* _animatedOpener = nullptr;
    QQuickItem* _textureTransition = nullptr;
    QString _colorPrefab;
    QString _stitchEffectPath;
    bool _showStitchEffect = false;
    double _zoomStart = 0.6;
    double _maxAlpha = 0.3;

    StitchController* _controller = nullptr;
    QList<PaletteColor*> _colors;
    QQuickItem* _selectedButton = nullptr;
    Engine::TexturePtr _preview;
    bool _patternHidden = false;
    bool _progressBarShown = false;
    int _mistakes = 0;
    QPoint _lastWrongPixel;
    double _transition = 0;
};

} // namespace Tessaly::Stitch::UI
