#include "engine/graphics/MipmappedTexture.h"

#include <QVarLengthArray>
#include <QtGui/private/qrhi_p.h>

namespace Engine {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGBA8888_Premultiplied;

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
    if (!texture->create())
        return;
    _texture = texture.release();

    QVarLengthArray<QRhiTextureUploadEntry, 16> levels;
    QImage level = std::exchange(_image, {});
    for (int index = 0, count = rhi->mipLevelsForSize(_size); index < count; ++index) {
        if (index > 0) {
            // Smooth scaling gives its own format back, which the texture's texels must be in.
            level = level
                        .scaled(rhi->sizeForMipLevel(index, _size), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation)
                        .convertToFormat(kFormat);
        }
        levels.append(QRhiTextureUploadEntry(0, index, QRhiTextureSubresourceUploadDescription(level)));
    }
    QRhiTextureUploadDescription upload;
    upload.setEntries(levels.cbegin(), levels.cend());
    resourceUpdates->uploadTexture(_texture, upload);
}

} // namespace Engine
