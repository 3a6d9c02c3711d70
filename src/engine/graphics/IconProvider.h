#pragma once

#include <QQuickImageProvider>

namespace Engine {

/// Draws the icons in a colour: "image://icon/gear-fill/17706e".
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Engine
