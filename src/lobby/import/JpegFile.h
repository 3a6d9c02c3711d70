#pragma once

#include <QByteArray>
#include <QImage>

namespace Tessaly::UI::Stitch {

/// Decodes a JPEG photo, shrinking it in the decoder. The decoder paints what is missing of a picture grey
/// and tells of it only as a warning; here such a picture is refused. Safe on a worker thread.
struct JpegFile
{
    /// As stored, without its orientation, at the smallest scale at which the longer side is still at
    /// least `longerSide`. Null when the file is damaged or incomplete.
    static QImage Decode(const QByteArray& bytes, int longerSide);
};

} // namespace Tessaly::UI::Stitch
