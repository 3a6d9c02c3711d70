#pragma once

#include <QImage>

namespace Tessaly::UI::Stitch {

/// One of the eight ways to lay a picture down: it is mirrored, and then its axes are swapped, with y
/// counting upward.
struct PictureFlips
{
    /// The same after a further quarter turn.
    [[nodiscard]] PictureFlips Turned(bool clockwise) const
    {
        const bool mirrorsX = clockwise != flipDiag;
        return {flipX != mirrorsX, flipY == mirrorsX, !flipDiag};
    }

    QImage AppliedTo(const QImage& picture) const
    {
        const QImage mirrored = picture.mirrored(flipX != flipDiag, flipY);
        return flipDiag ? mirrored.transformed(QTransform().rotate(90)) : mirrored;
    }

    bool operator==(const PictureFlips&) const = default;

    bool flipX = false;
    bool flipY = false;
    bool flipDiag = false;
};

} // namespace Tessaly::UI::Stitch
