#pragma once

#include "game/input/ZoomAndMove.h"
#include "game/rules/StitchController.h"
#include "support/GameDriver.h"

/// Plays the game screen with real touches.
class BoardPlayer
{
public:
    explicit BoardPlayer(GameDriver& driver) : _driver(driver) {}

    /// A pattern of diagonal stripes, `stripe` cells wide, in that many colours.
    static PatternDataPtr Stripes(QSize size, int colors, int stripe = 1);

    /// Starts a game without the lobby, making the game screen when there is none, and waits for it to rest.
    void Start(const PatternDataPtr& data, PatternMetaPtr meta = {}, ProgressDataPtr progress = {});

    Tessaly::Stitch::StitchController& Controller() const;
    Tessaly::UI::ZoomAndMove& Board() const;

    /// The centre of a cell in the window, which may be off screen.
    QPointF PositionOf(QPoint cell) const;
    /// Waits until the game takes touches and the board has stopped gliding.
    void WaitForRest();
    /// Zooms in far enough to stitch, and pans with two fingers until nothing covers the cell.
    void Reveal(QPoint cell);
    /// Scrolls the palette to the colour, or to the no-colour button, and presses it.
    void Select(int colorId);
    /// Taps a cell with the selected colour.
    void TapCell(QPoint cell);
    /// Stitches a cell in its right colour.
    void StitchCell(QPoint cell);
    /// Stitches empty cells colour by colour: that many, or all. It stops early when a window opens.
    void StitchPattern(int count = std::numeric_limits<int>::max());

private:
    GameDriver& _driver;
};
