#pragma once

#include <QColor>
#include <QQuickItem>

namespace Tessaly::Components {

/// A rectangle that blends the colours of its corners; the second of each pair is on the right.
class GradientQuad : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor topColor MEMBER _topColor FINAL)
    Q_PROPERTY(QColor topColor2 MEMBER _topColor2 FINAL)
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor FINAL)
    Q_PROPERTY(QColor bottomColor2 MEMBER _bottomColor2 FINAL)

public:
    GradientQuad() { setFlag(ItemHasContents); }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QColor _topColor = Qt::blue;
    QColor _topColor2 = Qt::blue;
    QColor _bottomColor = Qt::white;
    QColor _bottomColor2 = Qt::white;
};

} // namespace Tessaly::Components
