#pragma once

#include <QImage>

namespace Tessaly::UI::Stitch {

/// A picture file of the player's, made ready for import.
struct PhotoFile
{
    static constexpr int kLongerSide = 512;

    /// Takes any file at all. Safe on a worker thread.
    static PhotoFile Read(const QString& path);

    /// Upright, opaque and kLongerSide large; null when the file is of no use.
    QImage picture;
    /// Why not, for the player.
    QString error;
};

} // namespace Tessaly::UI::Stitch
