#pragma once

#include "engine/graphics/Color32.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that the game writes and a TextureView shows. Texels count as cells do, upward from the
/// bottom row, while Image() is upright as Qt expects: this class is where the two meet.
class Texture : public QObject, public std::enable_shared_from_this<Texture>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Textures are made in C++")
    Q_PROPERTY(QSize size READ Size NOTIFY applied FINAL)

public:
    /// A transparent texture.
    static TexturePtr Make(int width, int height);
    static TexturePtr FromImage(const QImage& image);

    QSize Size() const { return _image.size(); }
    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }

    /// A snapshot that later changes leave alone, in QImage::Format_RGBA8888.
    const QImage& Image() const { return _image; }
    /// Takes the picture and its size.
    void SetImage(const QImage& image);
    /// The same from an encoded file; false, with nothing changed, when it does not decode.
    bool LoadImage(const QByteArray& encoded);
    /// An encoded file's picture in the texels' format, which SetImage then takes without converting; null
    /// when it does not decode. Safe on any thread.
    static QImage Decode(const QByteArray& encoded);
    /// Changes the size and leaves every texel transparent.
    void Resize(int width, int height);

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Row after row from the bottom.
    std::vector<Color32> GetPixels() const;
    void SetPixels(std::span<const Color32> colors) { SetPixels(_image.rect(), colors); }
    void SetPixels(const QRect& texels, std::span<const Color32> colors);

    /// The rectangle of Image() that holds a rectangle of texels.
    QRect ToImageRect(const QRect& texels) const;

    /// Shows what was changed since the last call.
    void Apply() { emit applied(); }

signals:
    void applied();

private:
    Texture();

    int RowOf(int y) const { return Height() - 1 - y; }

    QImage _image;
};

/// A rectangle of a texture, in texels.
struct Sprite
{
    TexturePtr texture;
    QRect rect;
};

} // namespace Engine
