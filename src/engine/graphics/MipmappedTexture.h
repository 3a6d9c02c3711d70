#pragma once

#include <QImage>
#include <QSGTexture>

class QRhiTexture;

namespace Engine {

/// A picture whose smaller levels are made on the processor when it first goes to the renderer, instead of
/// by the renderer's own mipmap generation: the software renderer compiles its code for that anew at every
/// run, for each kind of picture, which cost the lobby's first frame about 0.1 s.
class MipmappedTexture final : public QSGTexture
{
    Q_OBJECT

public:
    explicit MipmappedTexture(const QImage& image);
    ~MipmappedTexture() override;

    qint64 comparisonKey() const override;
    QRhiTexture* rhiTexture() const override { return _texture; }
    QSize textureSize() const override { return _size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return true; }
    void commitTextureOperations(QRhi* rhi, QRhiResourceUpdateBatch* resourceUpdates) override;

private:
    QImage _image;
    QSize _size;
    QRhiTexture* _texture = nullptr;
};

} // namespace Engine
