#pragma once

#include "game/layers/LayeredTexture.h"

/// The layer that tells the shader each cell's number: a texel holds the lower left corner of the number's
/// tile in the glyph sheet.
class NumericalTexture : public LayeredTexture
{
    Q_OBJECT
    QML_ELEMENT
    /// The glyph sheet has this many columns and rows.
    Q_PROPERTY(int numbersInRow MEMBER _numbersInRow NOTIFY codeChanged FINAL)
    /// The code of the selected colour's cells; with none selected, one that no cell has.
    Q_PROPERTY(QPointF highLight READ HighLight NOTIFY codeChanged FINAL)

public:
    void SetCurrentColor(int colorId);
    QPointF HighLight() const { return CodeOf(_currentColor); }
    /// How many colours can be numbered.
    int NumberCount() const { return _numbersInRow * _numbersInRow; }

signals:
    void codeChanged();

protected:
    Engine::Color32 TexelOf(int colorId, Engine::Color32 color) const override;

private:
    QPointF CodeOf(int colorId) const;

    int _numbersInRow = 10;
    int _currentColor = kNoColor;
};
