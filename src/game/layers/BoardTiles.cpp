#include "game/layers/BoardTiles.h"

#include "game/layers/StitchPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <thread>

namespace {

constexpr std::array kTileSizes{12, 16, 20, 26, 34, 46, 64, 90, 128};

// In cells.
constexpr QPointF kMarkCentre(0.5, 0.5);
constexpr double kMarkRadius = 0.3;

/// Small numbers take more of their cell, and are heavier, to stay legible.
void PaintNumber(QPainter& painter, QFont font, int number, int size)
{
    const double smallness = std::clamp((46.0 - size) / 30, 0.0, 1.0);
    font.setPixelSize(100);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath text;
    text.addText(0, 0, font, QString::number(number));
    const QRectF ink = text.boundingRect();
    const double scale = std::min(std::lerp(0.38, 0.5, smallness) / ink.height(),
                                  std::lerp(0.62, 0.72, smallness) / ink.width());

    painter.translate(0.5, 0.5);
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    painter.fillPath(text, QColor(255, 0, 0));
}

QImage PaintMistakeMark(int size)
{
    QImage mark(size, size, QImage::Format_RGB32);
    mark.fill(Qt::black);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size);
    const QColor sign(0, 255, 255);
    painter.setPen(QPen(sign, 0.06));
    painter.setBrush(QColor(0, 255, 0));
    painter.drawEllipse(kMarkCentre, kMarkRadius, kMarkRadius);
    painter.setPen(QPen(sign, 0.09, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kMarkCentre - QPointF(0, 0.14), kMarkCentre + QPointF(0, 0.02));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sign);
    painter.drawEllipse(kMarkCentre + QPointF(0, 0.145), 0.052, 0.052);
    return mark;
}

QImage PaintGlyphs(const QFont& font, int numbersInRow, int size)
{
    QImage sheet(QSize(size, size) * numbersInRow, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.fillRect(sheet.rect(), PaintMistakeMark(size));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < numbersInRow * numbersInRow; ++i) {
        const int row = i / numbersInRow;
        painter.setTransform(QTransform::fromScale(size, size).translate(i % numbersInRow, row));
        PaintNumber(painter, font, i + 1, size);
    }
    return sheet;
}

} // namespace

BoardTiles::BoardTiles(QObject* parent) : QObject(parent), _tileSize(kTileSizes.front())
{
    connect(this, &BoardTiles::cellPixelsChanged, this, &BoardTiles::Refresh);
    connect(this, &BoardTiles::settingsChanged, this, &BoardTiles::Refresh);
}

void BoardTiles::Refresh()
{
    // A board that is being laid out or fitted passes through several sizes at once; only the one at which it
    // comes to rest is painted.
    if (std::exchange(_refreshDue, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _refreshDue = false;
            const int size = *std::lower_bound(kTileSizes.begin(), kTileSizes.end() - 1, _cellPixels);
            const bool resized = std::exchange(_tileSize, size) != size;
            if (resized || _font != _paintedFont || _numbersInRow != _paintedNumbersInRow)
                emit tilesChanged();
        },
        Qt::QueuedConnection);
}

const BoardTiles::Tiles& BoardTiles::Current()
{
    // The sizes next to the one in use stay, so that a pinch to and fro about a step paints nothing again;
    // the others go, for the largest sheets take megabytes, and as much again once drawn.
    if (_font != _paintedFont || _numbersInRow != _paintedNumbersInRow) {
        _painted.clear();
        _paintedFont = _font;
        _paintedNumbersInRow = _numbersInRow;
    }
    const auto step = [](int size) { return std::ranges::find(kTileSizes, size) - kTileSizes.begin(); };
    if (_tileSize != _sizeInUse) {
        // A size that the board went on through in the same direction, as a glide or a long pinch does, is
        // not one that it will come back to.
        if (_sizeInUse != 0 && _sizeBefore != 0 &&
            (step(_sizeInUse) - step(_sizeBefore)) * (step(_tileSize) - step(_sizeInUse)) > 0)
            _painted.erase(_sizeInUse);
        _sizeBefore = std::exchange(_sizeInUse, _tileSize);
    }
    std::erase_if(_painted,
                  [&](const auto& painted) { return std::abs(step(painted.first) - step(_tileSize)) > 1; });
    Tiles& tiles = _painted[_tileSize];
    if (!tiles.glyphs) {
        // The two take about as long as each other, and the board waits for both.
        QImage stitch;
        std::thread painter([&stitch, size = _tileSize] { stitch = PaintStitch(size); });
        tiles.glyphs = Engine::Texture::FromImage(PaintGlyphs(_font, _numbersInRow, _tileSize));
        painter.join();
        tiles.stitch = Engine::Texture::FromImage(stitch);
    }
    return tiles;
}
