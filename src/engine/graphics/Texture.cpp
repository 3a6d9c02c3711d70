/*
 * Stores the picture as an upright RGBA8888 QImage and reads or writes its rows in place as
 * Color32. Access by texel turns y over through RowOf, since texels count up from the bottom.
 * Writing does not notify the views; Apply does that. QImage copies on write, so images handed out
 * by value earlier stay as they were.
 */
#include "engine/graphics/Texture.h"

#include <QQmlEngine>

namespace Engine {

static_assert(sizeof(Color32) == 4, "a texel is read in place as RGBA8888");

Texture::Texture()
{
    // A TexturePtr owns the object, so the QML engine must not delete it when it collects garbage.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TexturePtr Texture::Make(int width, int height)
{
    TexturePtr texture(new Texture);
    texture->Resize(width, height);
    return texture;
}

TexturePtr Texture::FromImage(const QImage& image)
{
    TexturePtr texture(new Texture);
    texture->SetImage(image);
    return texture;
}

void Texture::SetImage(const QImage& image)
{
    _image = image.convertToFormat(QImage::Format_RGBA8888);
}

QImage Texture::Decode(const QByteArray& encoded)
{
    return QImage::fromData(encoded).convertToFormat(QImage::Format_RGBA8888);
}

bool Texture::LoadImage(const QByteArray& encoded)
{
    const QImage image = Decode(encoded);
    if (!image.isNull())
        SetImage(image);
    return !image.isNull();
}

void Texture::Resize(int width, int height)
{
    _image = QImage(width, height, QImage::Format_RGBA8888);
    _image.fill(0);
}

Color32 Texture::GetPixel(int x, int y) const
{
    Q_ASSERT(_image.valid(x, y));
    return reinterpret_cast<const Color32*>(_image.constScanLine(RowOf(y)))[x];
}

void Texture::SetPixel(int x, int y, Color32 color)
{
    Q_ASSERT(_image.valid(x, y));
    reinterpret_cast<Color32*>(_image.scanLine(RowOf(y)))[x] = color;
}

std::vector<Color32> Texture::GetPixels() const
{
    std::vector<Color32> colors;
    colors.reserve(static_cast<std::size_t>(Width()) * Height());
    for (int y = 0; y < Height(); ++y) {
        const auto* row = reinterpret_cast<const Color32*>(_image.constScanLine(RowOf(y)));
        colors.insert(colors.end(), row, row + Width());
    }
    return colors;
}

void Texture::SetPixels(const QRect& texels, std::span<const Color32> colors)
{
    const auto width = static_cast<std::size_t>(texels.width());
    Q_ASSERT(colors.size() == width * texels.height() && (colors.empty() || _image.rect().contains(texels)));
    for (int y = 0; y < texels.height(); ++y) {
        // In a texture 4 high, texels at (2, 1) sized 3 by 2 put the first three colours in image
        // row 2 and the next three in row 1, at columns 2 to 4.
        auto* row = reinterpret_cast<Color32*>(_image.scanLine(RowOf(texels.y() + y)));
        std::ranges::copy(colors.subspan(y * width, width), row + texels.x());
    }
}

QRect Texture::ToImageRect(const QRect& texels) const
{
    // In a texture 10 high, y 2 and height 3 give a top of 5: texel rows 2 to 4 are image rows 7
    // to 5.
    return {texels.x(), Height() - texels.y() - texels.height(), texels.width(), texels.height()};
}

} // namespace Engine
