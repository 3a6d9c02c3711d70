/*
 * Draws a rectangle as one geometry node whose four vertices carry the corner colours, leaving the
 * blending to the GPU. The node is built once and its vertices are rewritten at each update.
 */
#include "framework/components/GradientQuad.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

namespace Tessaly::Components {
namespace {

constexpr int kCorners = 4;

QSGGeometry::ColoredPoint2D Vertex(QPointF corner, const QColor& color)
{
    // The vertex colour material expects premultiplied alpha: red 255 at alpha 128 becomes red
    // 128.
    const QColor blended(QColor::fromRgba(qPremultiply(color.rgba())));
    return {static_cast<float>(corner.x()),     static_cast<float>(corner.y()),
            static_cast<uchar>(blended.red()),  static_cast<uchar>(blended.green()),
            static_cast<uchar>(blended.blue()), static_cast<uchar>(blended.alpha())};
}

} // namespace

QSGNode* GradientQuad::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), kCorners));
        node->setMaterial(new QSGVertexColorMaterial);
        // With these flags the node deletes its geometry and material along with itself.
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    const QRectF quad = boundingRect();
    // The order suits a triangle strip: both triangles share the edge from bottom left to top
    // right.
    const std::array strip{Vertex(quad.bottomRight(), _bottomColor2), Vertex(quad.bottomLeft(), _bottomColor),
                           Vertex(quad.topRight(), _topColor2), Vertex(quad.topLeft(), _topColor)};
    std::ranges::copy(strip, node->geometry()->vertexDataAsColoredPoint2D());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

void GradientQuad::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The vertices hold the item's size, so a resize has to request a new paint.
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

} // namespace Tessaly::Components
