/*
 * Builds the whole mipmap chain on the processor and uploads it once. The constructor only
 * converts the image and notes its size; the first successful commitTextureOperations creates the
 * texture, halves the picture level by level and queues all levels as one upload, letting go of
 * the source image. Until then rhiTexture() is null.
 */
#include "engine/graphics/MipmappedTexture.h"

#include <QVarLengthArray>
#include <QtGui/private/qrhi_p.h>

namespace Engine {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGBA8888_Premultiplied;
constexpr int kChannels = 4;

/// Each texel the mean of the two by two below it, as the texels are premultiplied. An odd last row or
/// column is left out, as the level's size leaves it out.
QImage Halved(const QImage& source, QSize size)
{
    QImage half(size, kFormat);
    const int lastX = source.width() - 1;
    const int lastY = source.height() - 1;
    for (int y = 0; y < size.height(); ++y) {
        // Clamping matters once a side has shrunk to one texel: going from 4 by 1 to 2 by 1, row 1
        // becomes row 0, which is averaged with itself.
        const uchar* top = source.constScanLine(std::min(2 * y, lastY));
        const uchar* bottom = source.constScanLine(std::min(2 * y + 1, lastY));
        uchar* out = half.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const int left = kChannels * std::min(2 * x, lastX);
            const int right = kChannels * std::min(2 * x + 1, lastX);
            for (int channel = 0; channel < kChannels; ++channel) {
                const int sum = top[left + channel] + top[right + channel] + bottom[left + channel] +
                                bottom[right + channel];
                // Adding 2 rounds to the nearest: a sum of 3 gives 1, and 1020 gives 255.
                out[kChannels * x + channel] = static_cast<uchar>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

MipmappedTexture::MipmappedTexture(const QImage& image)
    : _image(image.convertToFormat(kFormat)), _size(_image.size())
{
}

MipmappedTexture::~MipmappedTexture()
{
    // Deleted on the render thread, while the renderer is still there.
    delete _texture;
}

qint64 MipmappedTexture::comparisonKey() const
{
    return static_cast<qint64>(reinterpret_cast<quintptr>(this));
}

void MipmappedTexture::commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* resourceUpdates)
{
    if (_texture || _image.isNull())
        return;
    auto texture =
        std::unique_ptr<QRhiTexture>(rhi->newTexture(QRhiTexture::RGBA8, _size, 1, QRhiTexture::MipMapped));
    // On failure the image is still held, so a later call tries again.
    if (!texture->create())
        return;
    _texture = texture.release();

    QVarLengthArray<QRhiTextureUploadEntry, 16> levels;
    QImage level = std::exchange(_image, {});
    // A picture of 300 by 200 gets nine levels: itself, 150 by 100, 75 by 50, 37 by 25 and so on
    // down to 1 by 1.
    for (int index = 0, count = rhi->mipLevelsForSize(_size); index < count; ++index) {
        if (index > 0)
            level = Halved(level, rhi->sizeForMipLevel(index, _size));
        levels.append(QRhiTextureUploadEntry(0, index, QRhiTextureSubresourceUploadDescription(level)));
    }
    QRhiTextureUploadDescription upload;
    upload.setEntries(levels.cbegin(), levels.cend());
    resourceUpdates->uploadTexture(_texture, upload);
}

} // namespace Engine
