#include "lobby/import/PhotoFile.h"

#include "engine/core/Files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace Tessaly::UI::Stitch {
namespace {

constexpr qint64 kMostBytes = 128'000'000;
/// A JPEG is decoded at a fraction of its size, any other picture whole.
constexpr qint64 kMostJpegPixels = 210'000'000;
constexpr qint64 kMostOtherPixels = 32'000'000;
constexpr int kShortestSide = 2;
/// Of the longer side to the shorter. Beyond it the largest pattern would not fit a page of thumbnails.
constexpr int kMostElongation = 6;

constexpr const char* kNoPicture =
    QT_TRANSLATE_NOOP("Terms", "This file is not a picture that can be opened");
constexpr const char* kDamaged = QT_TRANSLATE_NOOP("Terms", "This picture is damaged or incomplete");
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("Terms", "This picture is too large");
constexpr const char* kTooNarrow = QT_TRANSLATE_NOOP("Terms", "This picture is too narrow to stitch");

/// The decoder paints what is missing grey and calls that a success.
bool JpegIsWhole(const QByteArray& bytes)
{
    constexpr char kMarker = '\xFF';
    constexpr char kStartOfScan = '\xDA';
    constexpr int kMarkerSize = 2;
    // The segments before the scan are skipped, since a thumbnail in them has an end of its own.
    qsizetype at = kMarkerSize;
    while (at + 2 * kMarkerSize <= bytes.size() && bytes[at] == kMarker && bytes[at + 1] != kStartOfScan) {
        const bool padding = bytes[at + 1] == kMarker;
        at += padding ? 1 : kMarkerSize + qFromBigEndian<quint16>(bytes.constData() + at + kMarkerSize);
    }
    return bytes.lastIndexOf("\xFF\xD9") >= at;
}

QSize FittedSize(QSize size)
{
    const int longer = std::max(size.width(), size.height());
    return {size.width() * PhotoFile::kLongerSide / longer, size.height() * PhotoFile::kLongerSide / longer};
}

/// A pattern has no transparent stitches, so the picture is laid on white cloth.
QImage Opaque(const QImage& picture)
{
    QImage cloth(picture.size(), QImage::Format_RGBX8888);
    cloth.fill(Qt::white);
    QPainter(&cloth).drawImage(cloth.rect(), picture);
    return cloth;
}

} // namespace

PhotoFile PhotoFile::Read(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {.error = kNoPicture};
    if (file.size() > kMostBytes)
        return {.error = kTooLarge};
    QByteArray bytes = Engine::Files::Read(path).value_or(QByteArray());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {.error = kNoPicture};

    const bool jpeg = reader.format() == "jpeg";
    const QSize size = reader.size();
    if (size.isEmpty() || (jpeg && !JpegIsWhole(bytes)))
        return {.error = kDamaged};
    const auto [shorter, longer] = std::minmax<qint64>({size.width(), size.height()});
    if (shorter * longer > (jpeg ? kMostJpegPixels : kMostOtherPixels))
        return {.error = kTooLarge};
    if (shorter < kShortestSide || longer > shorter * kMostElongation)
        return {.error = kTooNarrow};

    reader.setAutoTransform(true);
    if (longer > kLongerSide)
        reader.setScaledSize(FittedSize(size));
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return {.error = kDamaged};
    // Enlarging repeats pixels, which keeps pixel art crisp.
    return {.picture = Opaque(decoded.scaled(FittedSize(decoded.size())))};
}

} // namespace Tessaly::UI::Stitch
