#pragma once

#include "engine/graphics/Texture.h"

#include <QQuickItem>

namespace Engine {

/// Shows a Texture, upright and stretched over the item, and keeps it alive. With `smooth` off each texel
/// is a sharp square. It is also a texture source for a ShaderEffect, visible or not; a shader sees
/// premultiplied colours, with (0, 0) at the top left.
class TextureView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Texture* texture READ GetTexture WRITE SetTexture NOTIFY sourceChanged FINAL)
    /// The texels to show; empty means all of them.
    Q_PROPERTY(QRect region READ Region WRITE SetRegion NOTIFY sourceChanged FINAL)
    /// Keeps a large picture clean when it is shown small.
    Q_PROPERTY(bool mipmap MEMBER _mipmap NOTIFY sourceChanged FINAL)

public:
    explicit TextureView(QQuickItem* parent = nullptr);
    ~TextureView() override;

    Texture* GetTexture() const { return _texture.get(); }
    void SetTexture(Texture* texture);
    QRect Region() const { return _region; }
    void SetRegion(const QRect& region);

    bool isTextureProvider() const override { return true; }
    QSGTextureProvider* textureProvider() const override;

signals:
    void sourceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void releaseResources() override;

private slots:
    // Qt Quick calls it by name, on the render thread.
    void invalidateSceneGraph();

private:
    class Provider;

    void Invalidate();
    void Upload() const;

    TexturePtr _texture;
    QRect _region;
    bool _mipmap = false;
    mutable bool _stale = true;
    // Lives on the render thread.
    mutable Provider* _provider = nullptr;
};

} // namespace Engine
