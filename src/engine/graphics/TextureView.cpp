/*
 * Shows a texture, or a region of it, as an item in the scene and as a texture provider for
 * others. A change of source, smoothing or texels only marks the upload stale and asks for a
 * repaint. Upload then makes the renderer's texture when updatePaintNode or textureProvider needs
 * it, so several changes before a frame cost one upload.
 */
#include "engine/graphics/TextureView.h"

#ifdef BRIMLOW_QT_PRIVATE
#include "engine/graphics/MipmappedTexture.h"
#endif

#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <QSGTextureProvider>

namespace Engine {

class TextureView::Provider : public QSGTextureProvider
{
public:
    QSGTexture* texture() const override { return uploaded.get(); }

    std::unique_ptr<QSGTexture> uploaded;
};

TextureView::TextureView(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &TextureView::sourceChanged, this, &TextureView::Invalidate);
    connect(this, &QQuickItem::smoothChanged, this, &TextureView::Invalidate);
}

TextureView::~TextureView()
{
    TextureView::releaseResources();
}

void TextureView::SetTexture(Texture* texture)
{
    if (texture == _texture.get())
        return;
    if (_texture)
        _texture->disconnect(this);
    // The old texture must outlast the signal: bindings still refer to it.
    const TexturePtr old = std::exchange(_texture, texture ? texture->shared_from_this() : nullptr);
    if (_texture)
        connect(texture, &Texture::applied, this, &TextureView::Invalidate);
    emit sourceChanged();
}

void TextureView::SetRegion(const QRect& region)
{
    if (std::exchange(_region, region) != region)
        emit sourceChanged();
}

QSGTextureProvider* TextureView::textureProvider() const
{
    Upload();
    return _provider;
}

QSGNode* TextureView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    Upload();
    if (!_texture || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    QSGTexture* uploaded = _provider->texture();
    // Set on each call, since Upload may have replaced and freed the texture that the node held.
    node->setTexture(uploaded);
    node->setSourceRect(QRectF({}, uploaded->textureSize()));
    node->setFiltering(uploaded->filtering());
    node->setMipmapFiltering(uploaded->mipmapFiltering());
    node->setRect(boundingRect());
    return node;
}

void TextureView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move leaves the node as it is; a new size needs a new rect, but no new upload.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void TextureView::releaseResources()
{
    if (!_provider || !window())
        return;
    const std::shared_ptr<Provider> provider(std::exchange(_provider, nullptr));
    // The empty job carries the provider to the render thread, where the resources of its texture
    // belong.
    window()->scheduleRenderJob(QRunnable::create([provider] {}), QQuickWindow::AfterSynchronizingStage);
}

void TextureView::invalidateSceneGraph()
{
    // Qt calls this slot by name on the render thread when the scene graph goes away; a later
    // Upload starts with a new provider.
    delete std::exchange(_provider, nullptr);
}

void TextureView::Invalidate()
{
    _stale = true;
    update();
}

void TextureView::Upload() const
{
    if (_provider && !_stale)
        return;
    // The provider is kept across uploads, since others may hold the pointer; only its texture
    // changes.
    if (!_provider)
        _provider = new Provider;
    _stale = false;

    QImage image;
    if (_texture)
        image =
            _region.isEmpty() ? _texture->Image() : _texture->Image().copy(_texture->ToImageRect(_region));
    if (image.isNull()) {
        // One transparent texel takes the place of a missing picture, so the provider still has a
        // texture to give.
        image = QImage(1, 1, QImage::Format_RGBA8888);
        image.fill(0);
    }
    // Converting also copies, so the game's next SetPixel does not have to.
#ifdef BRIMLOW_QT_PRIVATE
    std::unique_ptr<QSGTexture> uploaded(_mipmap ? new MipmappedTexture(image)
                                                 : window()->createTextureFromImage(image.convertToFormat(
                                                       QImage::Format_RGBA8888_Premultiplied)));
#else
    // The renderer makes the smaller levels of a texture that filters between them.
    std::unique_ptr<QSGTexture> uploaded(
        window()->createTextureFromImage(image.convertToFormat(QImage::Format_RGBA8888_Premultiplied)));
#endif
    uploaded->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    uploaded->setMipmapFiltering(_mipmap ? QSGTexture::Linear : QSGTexture::None);
    // The old texture moves into the local pointer and dies when this function returns, after
    // textureChanged has let its users switch.
    _provider->uploaded.swap(uploaded);
    emit _provider->textureChanged();
}

} // namespace Engine
