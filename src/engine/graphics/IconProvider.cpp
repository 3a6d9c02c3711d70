/*
 * Renders an SVG from the resources and recolours it, with the icon's name and its colour both
 * taken from the id.
 */
#include "engine/graphics/IconProvider.h"

#include "engine/core/Files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Engine {

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const std::optional<QByteArray> svg = Files::Read(":/icons/" + id.section('/', 0, 0) + ".svg");
    if (!svg)
        return {};

    QSvgRenderer renderer(*svg);
    QImage image(requestedSize.isEmpty() ? renderer.defaultSize() : requestedSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps the alpha already drawn and replaces the colour, so the fill tints the shape
    // with its soft edges and leaves the rest transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
    *size = image.size();
    return image;
}

} // namespace Engine
