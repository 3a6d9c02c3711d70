/*
 * Resamples a picture to a cell grid. Rescale picks one method for the whole picture from its
 * width alone, and Texels turns coordinates counted from the bottom into places in the image.
 */
#include "game/builder/Scaling.h"

#include <algorithm>

namespace Scaling {

namespace {

using Engine::Color32;

/// Reads a picture as a texture, from the bottom row up; beyond an edge it repeats the edge.
class Texels
{
public:
    // Keeps only a pointer to the bits, so the picture must outlive this object.
    explicit Texels(const QImage& picture)
        : _bits(picture.constBits()), _stride(picture.bytesPerLine()), _lastX(picture.width() - 1),
          _lastY(picture.height() - 1)
    {
        Q_ASSERT(picture.format() == QImage::Format_RGBA8888);
    }

    Color32 At(int x, int y) const
    {
        // QImage stores the top row first, so y is flipped: of 100 rows, y 0 reads row 99. Only
        // the upper bounds are clamped; coordinates must not be negative.
        const uchar* row = _bits + (_lastY - std::min(y, _lastY)) * _stride;
        return reinterpret_cast<const Color32*>(row)[std::min(x, _lastX)];
    }

    Color32 Blend(float x, float y) const
    {
        // The cast rounds down, and the remainder is the weight: x 2.25 takes three quarters of
        // texel 2 and one quarter of texel 3.
        const int left = static_cast<int>(x);
        const int lower = static_cast<int>(y);
        const auto along = [&](int row) {
            return ColorLerpUnclamped(Channels(At(left, row)), Channels(At(left + 1, row)), x - left);
        };
        const QVector4D blend = ColorLerpUnclamped(along(lower), along(lower + 1), y - lower);
        const auto byte = [&](int channel) { return static_cast<std::uint8_t>(qRound(blend[channel])); };
        return {byte(0), byte(1), byte(2), byte(3)};
    }

private:
    static QVector4D Channels(Color32 color) { return QVector4D(color.r, color.g, color.b, color.a); }

    const uchar* _bits;
    qsizetype _stride;
    int _lastX;
    int _lastY;
};

} // namespace

std::vector<Color32> Rescale(const QImage& picture, int newWidth, int newHeight)
{
    if (newWidth <= 0 || newHeight <= 0)
        return {};
    std::vector<Color32> colors(static_cast<std::size_t>(newWidth) * newHeight);
    if (picture.isNull())
        return colors;

    const Texels texels(picture);
    // A picture 100 wide is blended for 49 cells but not for 50.
    const bool bilinear = 2 * newWidth < picture.width();
    // Blending also reads the next texel, so the range is one shorter: from 100 to 40 the ratio is
    // 2.475, and the last cell, at 96.525, mixes texels 96 and 97.
    const int margin = bilinear ? 1 : 0;
    const float ratioX = static_cast<float>(picture.width() - margin) / newWidth;
    const float ratioY = static_cast<float>(picture.height() - margin) / newHeight;
    auto color = colors.begin();
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            *color++ = bilinear ? texels.Blend(x * ratioX, y * ratioY)
                                : texels.At(static_cast<int>(x * ratioX), static_cast<int>(y * ratioY));
        }
    }
    return colors;
}

} // namespace Scaling
