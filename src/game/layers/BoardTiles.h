#pragma once

#include "engine/graphics/Texture.h"

#include <QFont>

#include <map>

/// The two pictures from which the board's shader draws a cell. They are painted at about the size at which
/// they are shown, which keeps them crisp at every zoom for the price of one plain lookup each.
class BoardTiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QFont font MEMBER _font NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int numbersInRow MEMBER _numbersInRow NOTIFY settingsChanged FINAL)
    /// The size of a cell on screen, in device pixels.
    Q_PROPERTY(double cellPixels MEMBER _cellPixels NOTIFY cellPixelsChanged FINAL)
    /// The numbers from 1, row after row from the top. Red is the number, green the disc of the mistake
    /// mark, blue the sign on that disc.
    Q_PROPERTY(Engine::Texture* glyphs READ Glyphs NOTIFY tilesChanged FINAL)
    /// One cell. Red is the light on a stitched cell, green how much of it is thread, blue the light on the
    /// bare cloth.
    Q_PROPERTY(Engine::Texture* stitch READ Stitch NOTIFY tilesChanged FINAL)

public:
    explicit BoardTiles(QObject* parent = nullptr);

    Engine::Texture* Glyphs() { return Current().glyphs.get(); }
    Engine::Texture* Stitch() { return Current().stitch.get(); }

signals:
    void settingsChanged();
    void cellPixelsChanged();
    void tilesChanged();

private:
    struct Tiles
    {
        Engine::TexturePtr glyphs;
        Engine::TexturePtr stitch;
    };

    void Refresh();
    const Tiles& Current();

    QFont _font;
    int _numbersInRow = 10;
    double _cellPixels = 0;
    int _tileSize = 0;
    /// The size that the tiles were last taken at, and the one before it.
    int _sizeInUse = 0;
    int _sizeBefore = 0;
    std::map<int, Tiles> _painted;
    QFont _paintedFont;
    int _paintedNumbersInRow = 0;
    bool _refreshDue = false;
};
