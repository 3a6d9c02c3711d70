#pragma once

#include "engine/graphics/Color32.h"

#include <QImage>
#include <QVector4D>

#include <vector>

/// Brings a picture to the size of a cell grid. Safe on a worker thread.
namespace Scaling {

/// The colours row after row from the bottom: blended when the picture shrinks to less than half its width,
/// else the nearest. The picture is an Engine::Texture's image.
std::vector<Engine::Color32> Rescale(const QImage& picture, int newWidth, int newHeight);

inline QVector4D ColorLerpUnclamped(const QVector4D& c1, const QVector4D& c2, float value)
{
    return c1 + (c2 - c1) * value;
}

} // namespace Scaling
