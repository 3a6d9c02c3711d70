#pragma once

#include "engine/graphics/Texture.h"

#include <optional>

/// Packs small sprites on shelves in a few shared textures. Space is never given back.
class SpriteAtlas
{
public:
    static constexpr int kTextureSize = 512;
    static constexpr int kOffset = 2;

    /// A transparent sprite. One that is too large to share a texture gets its own.
    Engine::Sprite GetNewSprite(int width, int height);

private:
    /// One texture and the end of its current shelf.
    struct RuntimeAtlas
    {
        std::optional<QPoint> Place(int width, int height);

        Engine::TexturePtr texture;
        int posX = 0;
        int posY = 0;
        int maxHeight = 0;
    };

    std::vector<RuntimeAtlas> _texturesList;
};
