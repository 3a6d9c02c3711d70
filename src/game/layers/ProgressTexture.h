#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "game/records/ProgressData.h"

/// The layer of what the player has stitched: one texel for each cell, half transparent for a mistake. It
/// is rebuilt on a worker when a game starts and patched as cells change.
class ProgressTexture : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Texture* texture READ GetTexture CONSTANT FINAL)

public:
    void SetPattern(const PatternDataPtr& data) { _pattern = data; }
    /// Rebuilds the layer, now or on becoming active. Without a pattern or a progress it becomes blank.
    void UpdateProgress(const ProgressDataPtr& progress);
    void DrawPixels(const PixelList& changed);

    Engine::Texture* GetTexture() const { return _currentTexture.get(); }

protected:
    void OnActivated() override;

private:
    Engine::Routine Build(PatternDataPtr pattern, ProgressDataPtr progress);
    void Patch(const PixelList& changed);

    PatternDataPtr _pattern;
    /// A progress that arrived while the layer was inactive.
    ProgressDataPtr _progress;
    Engine::TexturePtr _currentTexture = Engine::Texture::Make(1, 1);
    Engine::TaskHandle _build;
    /// What the worker's snapshot lacks.
    PixelList _drawnMeanwhile;
};
