/*
 * Hands out rectangles in shared textures, filling each shelf from left to right before starting
 * the next; a new texture is added when none has room.
 */
#include "game/builder/SpriteAtlas.h"

Engine::Sprite SpriteAtlas::GetNewSprite(int width, int height)
{
    const QSize size(width, height);
    // A side of 507 still shares a texture, as 507 + 4 stays below 512; 508 does not.
    if (std::max(width, height) + 2 * kOffset >= kTextureSize)
        return {Engine::Texture::Make(width, height), {QPoint(), size}};

    for (RuntimeAtlas& atlas : _texturesList) {
        if (const std::optional<QPoint> corner = atlas.Place(width, height))
            return {atlas.texture, {*corner, size}};
    }
    _texturesList.push_back({.texture = Engine::Texture::Make(kTextureSize, kTextureSize),
                             .posX = width + kOffset,
                             .posY = kOffset,
                             .maxHeight = height + kOffset});
    return {_texturesList.back().texture, {QPoint(kOffset, kOffset), size}};
}

std::optional<QPoint> SpriteAtlas::RuntimeAtlas::Place(int width, int height)
{
    const bool sameShelf = posX + width + 2 * kOffset < kTextureSize;
    const int shelfY = sameShelf ? posY : posY + maxHeight;
    // Refused before anything is changed, so a smaller sprite can still go on the current shelf.
    if (shelfY + height + 2 * kOffset >= kTextureSize)
        return std::nullopt;

    // With posX at 52, the sprite starts at x 54 on the same shelf, or at 2 on a new one.
    const QPoint corner((sameShelf ? posX : 0) + kOffset, shelfY + kOffset);
    posX = corner.x() + width;
    posY = shelfY;
    maxHeight = sameShelf ? std::max(maxHeight, height + kOffset) : height;
    return corner;
}
