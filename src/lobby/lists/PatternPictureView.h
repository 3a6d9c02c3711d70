#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/PatternMeta.h"

namespace Tessaly::Stitch::UI {

/// What a pattern's tile and its menu both show: the picture, with the player's stitches over it.
class PatternPictureView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of a pattern's tile and menu")
    /// Whether the picture stays beneath the stitches of a completed pattern.
    Q_PROPERTY(bool showPreviewIfDone MEMBER _showPreviewIfDone NOTIFY changed FINAL)
    Q_PROPERTY(Engine::Texture* preview READ Preview NOTIFY changed FINAL)
    /// The texels of the picture to show; empty for all.
    Q_PROPERTY(QRect previewRegion MEMBER _previewRegion NOTIFY changed FINAL)
    /// The stitches are a region of a texture that many patterns share.
    Q_PROPERTY(Engine::Texture* progress READ Progress NOTIFY changed FINAL)
    Q_PROPERTY(QRect progressRegion READ ProgressRegion NOTIFY changed FINAL)
    Q_PROPERTY(bool inProgress READ IsInProgress NOTIFY changed FINAL)
    Q_PROPERTY(bool completed READ IsCompleted NOTIFY changed FINAL)
    /// The picture is a secret until it is stitched.
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY changed FINAL)
    /// The pattern's width over its height: the picture and the stitches are shown at it, never stretched.
    Q_PROPERTY(double aspect READ Aspect NOTIFY changed FINAL)

public:
    Engine::Texture* Preview() const { return _preview.get(); }
    Engine::Texture* Progress() const { return _progress.texture.get(); }
    QRect ProgressRegion() const { return _progress.rect; }
    bool IsInProgress() const { return Meta && Meta->PatternState == PatternStates::InProgress; }
    bool IsCompleted() const { return Meta && Meta->PatternState == PatternStates::Completed; }
    bool IsHidden() const { return Meta && Meta->Hidden && !IsCompleted(); }
    double Aspect() const;

    PatternMetaPtr Meta;

signals:
    void changed();

protected:
    void LoadPictures();

    QRect _previewRegion;

private:
    bool _showPreviewIfDone = false;
    Engine::TexturePtr _preview;
    Engine::Sprite _progress;
};

} // namespace Tessaly::Stitch::UI
