/*
 * Wraps zlib for byte arrays, and adds UTF-8 and Base64 around that for texts.
 */
#include "game/records/ZlibUtils.h"

#include <algorithm>
#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Utils::ZlibUtils {

QByteArray Compress(const QByteArray& bytes, int level)
{
    // The bound covers the worst case, so the output cannot run out of room. compress2 then
    // replaces size with the real length, to which the result is cut.
    uLongf size = compressBound(bytes.size());
    QByteArray stream(static_cast<qsizetype>(size), Qt::Uninitialized);
    // The level is clamped to -1, zlib's default, up to 9, so 12 acts as 9.
    const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size(),
                                 std::clamp(level, Z_DEFAULT_COMPRESSION, Z_BEST_COMPRESSION));
    if (status != Z_OK)
        throw std::bad_alloc();
    return stream.first(static_cast<qsizetype>(size));
}

QString Compress(const QString& text, int level)
{
    return QString::fromLatin1(Compress(text.toUtf8(), level).toBase64());
}

std::optional<QByteArray> Decompress(const QByteArray& bytes)
{
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.constData()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    QByteArray inflated;
    std::array<char, 16384> chunk;
    int status = inflateInit(&stream);
    // Inflates a chunk at a time, since the full size is not known: 40000 bytes arrive as 16384,
    // 16384 and 7232. Input that is cut short ends the loop too, because inflate reports an error
    // once it can make no progress.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Appended before the status is tested, as the last bytes come together with Z_STREAM_END.
        inflated.append(chunk.data(), std::ssize(chunk) - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(inflated) : std::nullopt;
}

std::optional<QString> Decompress(const QString& text)
{
    const std::optional<QByteArray> bytes = Decompress(QByteArray::fromBase64(text.toLatin1()));
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace Engine::Utils::ZlibUtils
