/*
 * Codes a colour id as its place in a square sheet, for texels and highlight alike.
 */
#include "game/layers/NumericalTexture.h"

void NumericalTexture::SetCurrentColor(int colorId)
{
    _currentColor = colorId;
    emit codeChanged();
}

Engine::Color32 NumericalTexture::TexelOf(int colorId, Engine::Color32) const
{
    const auto channel = [](double value) { return static_cast<std::uint8_t>(qRound(value * 255)); };
    const QPointF code = CodeOf(colorId);
    return {channel(code.x()), channel(code.y()), 0, 255};
}

QPointF NumericalTexture::CodeOf(int colorId) const
{
    // With 10 in a row, id 23 is in column 3 of row 2 and gives (0.3, 0.7), as y counts from the
    // bottom.
    const int row = colorId / _numbersInRow;
    return QPointF(colorId % _numbersInRow, _numbersInRow - row - 1) / _numbersInRow;
}
