/*
 * Turns a picture file into an upright, opaque image whose longer side is 512 pixels, or into a
 * message saying why it cannot. Read runs the cheap checks first: file size, format, then the
 * dimensions in the header, and decodes pixels only after those pass. JPEGs go through JpegFile
 * and other formats through QImageReader, and both paths end in the same scaling and white
 * backing.
 */
#include "lobby/import/PhotoFile.h"

#include "engine/core/Files.h"
#include "lobby/import/JpegFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <climits>
#include <cstdlib>

namespace Tessaly::UI::Stitch {
namespace {

constexpr qint64 kMostBytes = 128'000'000;
/// A JPEG is decoded at a fraction of its size, any other picture whole.
constexpr qint64 kMostJpegPixels = 210'000'000;
// Lower than the JPEG limit because Qt may have to hold the full picture in memory before it is
// scaled down.
constexpr qint64 kMostOtherPixels = 32'000'000;
constexpr int kShortestSide = 2;
/// Of the longer side to the shorter. Beyond it the largest pattern would not fit a page of thumbnails.
constexpr int kMostElongation = 6;

// The macro marks the text for translation but yields the source text itself, so that is what
// `error` holds.
constexpr const char* kNoPicture =
    QT_TRANSLATE_NOOP("Terms", "This file is not a picture that can be opened");
constexpr const char* kDamaged = QT_TRANSLATE_NOOP("Terms", "This picture is damaged or incomplete");
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("Terms", "This picture is too large");
constexpr const char* kTooNarrow = QT_TRANSLATE_NOOP("Terms", "This picture is too narrow to stitch");

// Scales so that the longer side is exactly kLongerSide and the other is rounded down: 1000x333
// becomes 512x170. The size must not be empty, or this divides by zero; Read rules that out before
// decoding, and its elongation limit keeps the shorter side well above zero.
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

// Mirrors first and turns afterwards, as Qt defines its transformations. A 270 degree turn is
// stored as mirror, flip and a quarter turn together, so it needs no case of its own.
QImage Upright(const QImage& stored, QImageIOHandler::Transformations turn)
{
    const QImage mirrored = stored.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                                            turn.testFlag(QImageIOHandler::TransformationFlip));
    constexpr qreal kQuarterTurn = 90;
    return turn.testFlag(QImageIOHandler::TransformationRotate90)
               ? mirrored.transformed(QTransform().rotate(kQuarterTurn))
               : mirrored;
}

// The pixels come from JpegFile, and the reader serves only to tell the orientation, which
// therefore has to be applied by hand here.
QImage ReadJpeg(QImageReader& reader, const QByteArray& bytes)
{
    QImage decoded = JpegFile::Decode(bytes, PhotoFile::kLongerSide);
    if (decoded.isNull())
        return {};
    // The decoder may return more than was asked for, and the rest of the reduction is smoothed.
    if (std::max(decoded.width(), decoded.height()) > PhotoFile::kLongerSide)
        decoded = decoded.scaled(FittedSize(decoded.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Upright(decoded, reader.transformation());
}

/// Whether an uncompressed BMP holds fewer bytes than its rows need. Qt paints the missing rows black and
/// reports nothing.
bool IsCutShortBitmap(const QByteArray& bytes)
{
    constexpr int kPixelsOffset = 10;
    constexpr int kInfoSize = 14;
    constexpr int kWidth = 18;
    constexpr int kHeight = 22;
    constexpr int kBitsPerPixel = 28;
    constexpr int kCompression = 30;
    constexpr quint32 kShortestInfo = 40;
    constexpr quint32 kUncompressed = 0;
    constexpr quint32 kBitFields = 3;
    constexpr qint64 kRowAlignBits = 32;
    constexpr qint64 kRowAlignBytes = 4;
    const auto field = [&](int offset, int size) {
        quint32 value = 0;
        // BMP numbers are little-endian, so the last byte is taken first: 40 01 00 00 in
        // hexadecimal reads as 320.
        for (int i = size - 1; i >= 0; --i)
            value = value << CHAR_BIT | static_cast<uchar>(bytes[offset + i]);
        return value;
    };
    // Headers too short to hold the compression field, or of an older layout, are left for the
    // decoder to judge.
    if (bytes.size() < kCompression + 4 || field(kInfoSize, 4) < kShortestInfo)
        return false;
    if (const quint32 compression = field(kCompression, 4);
        compression != kUncompressed && compression != kBitFields)
        return false;
    // A negative height marks a bitmap stored from the top row down, so only the magnitude counts.
    const qint64 width = std::abs(static_cast<qint32>(field(kWidth, 4)));
    const qint64 height = std::abs(static_cast<qint32>(field(kHeight, 4)));
    // Rows are padded to four bytes. At 24 bits, 5 pixels take 120 bits, which round up to 128
    // bits or 16 bytes; ten such rows after an offset of 54 need a file of 214 bytes.
    const qint64 rowBytes =
        (width * field(kBitsPerPixel, 2) + kRowAlignBits - 1) / kRowAlignBits * kRowAlignBytes;
    return field(kPixelsOffset, 4) + rowBytes * height > bytes.size();
}

/// Null, too, when the decoder gives another size than the header claims.
QImage ReadOther(QImageReader& reader)
{
    const QSize size = reader.size();
    const QSize wanted =
        std::max(size.width(), size.height()) > PhotoFile::kLongerSide ? FittedSize(size) : size;
    reader.setAutoTransform(true);
    if (wanted != size)
        reader.setScaledSize(wanted);
    const QImage decoded = reader.read();
    // Auto-transform may have turned the picture by a quarter, so 512x384 may also arrive as
    // 384x512.
    return decoded.size() == wanted || decoded.size() == wanted.transposed() ? decoded : QImage();
}

} // namespace

PhotoFile PhotoFile::Read(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return {.error = kNoPicture};
    // Checked before the file is read, so that an enormous file is never loaded into memory.
    if (file.size() > kMostBytes)
        return {.error = kTooLarge};
    // A failed read becomes empty bytes, which the reader then rejects as no picture. The buffer
    // and the reader point into `bytes`, so it has to outlive both.
    QByteArray bytes = Engine::Files::Read(path).value_or(QByteArray());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {.error = kNoPicture};

    const bool jpeg = reader.format() == "jpeg";
    const QSize size = reader.size();
    if (size.isEmpty())
        return {.error = kDamaged};
    // The 64-bit type keeps the product below from overflowing for huge dimensions claimed by a
    // header.
    const auto [shorter, longer] = std::minmax<qint64>({size.width(), size.height()});
    if (shorter * longer > (jpeg ? kMostJpegPixels : kMostOtherPixels))
        return {.error = kTooLarge};
    // A 600x100 picture still passes, while 601x100 is refused.
    if (shorter < kShortestSide || longer > shorter * kMostElongation)
        return {.error = kTooNarrow};

    if (reader.format() == "bmp" && IsCutShortBitmap(bytes))
        return {.error = kDamaged};
    const QImage decoded = jpeg ? ReadJpeg(reader, bytes) : ReadOther(reader);
    if (decoded.isNull())
        return {.error = kDamaged};
    // Enlarging repeats pixels, which keeps pixel art crisp.
    return {.picture = Opaque(decoded.scaled(FittedSize(decoded.size())))};
}

} // namespace Tessaly::UI::Stitch
