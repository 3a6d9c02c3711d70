#pragma once

#include "engine/scene/Behaviour.h"
#include "game/builder/PreviewCache.h"
#include "game/builder/SpriteAtlas.h"
#include "game/records/PatternData.h"

#include <QHash>

/// Turns pictures into patterns, and serves the lobby's pictures and progress thumbnails.
class PatternTexture : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Response = std::function<void(const PatternDataPtr&)>;

    inline static Engine::Ref<PatternTexture> Instance;

    PatternTexture();

    /// The pattern's picture, transparent until it has loaded; `oncomplete` runs only if there is such a
    /// wait, however it ends. With `canBeHidden`, a hidden pattern has none until it is completed.
    Engine::TexturePtr GetPreview(const PatternMetaPtr& metaData, bool canBeHidden,
                                  std::function<void()> oncomplete = {});
    /// The size of the pattern's picture, hidden or not; empty until it has loaded.
    QSize GetPreviewSize(const PatternMeta& meta);

    /// The pattern's thumbnail, one texel to a cell. It is drawn a little later when the meta is `Updated`.
    Engine::Sprite GetProgress(const PatternMetaPtr& metaData);
    Engine::Sprite GetNewSprite(int width, int height) { return _atlas.GetNewSprite(width, height); }

    /// Builds and stores the pattern from that picture, or else from its own, and answers once: with the
    /// pattern or with null. When the picture has fewer colours, the meta's ColorsAmount is lowered and
    /// stored.
    void CreatePatternData(const PatternMetaPtr& meta, Response response,
                           const Engine::TexturePtr& preview = {}, bool repeat = true);

    /// The texture's colours at another size, row after row from the bottom.
    static std::vector<Engine::Color32> Rescale(const Engine::Texture& tex, int newWidth, int newHeight);

protected:
    void OnCreated() override { Instance = this; }
    void OnDeactivated() override;

private:
    Engine::Routine Build(PatternMetaPtr meta, Engine::TexturePtr picture, bool repeat);
    Engine::Routine Quantize(PatternMetaPtr meta, QImage picture, bool repeat, PatternDataPtr& result);
    Engine::Routine Store(PatternMetaPtr meta, PatternDataPtr data);
    Engine::Routine DrawThumbnail(PatternMetaPtr meta, Engine::Sprite sprite);

    PreviewCache _previews;
    SpriteAtlas _atlas;
    // All by pattern id.
    QHash<int, Engine::Sprite> _spritesLib;
    /// The patterns whose thumbnail a worker is drawing.
    QHash<int, PatternMetaPtr> _imageTasks;
    /// Who waits for each build. They share it, so that all get the cells that were stored.
    QHash<int, std::vector<Response>> _builds;
};
