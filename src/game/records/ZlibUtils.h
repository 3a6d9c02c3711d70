#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Compression as zlib streams. A text travels as the Base64 of its compressed UTF-8.
namespace Engine::Utils::ZlibUtils {

/// The level runs from 0, stored, to 9, smallest.
QByteArray Compress(const QByteArray& bytes, int level);
QString Compress(const QString& text, int level);

/// Nothing for a stream that is damaged or cut short.
std::optional<QByteArray> Decompress(const QByteArray& bytes);
std::optional<QString> Decompress(const QString& text);

} // namespace Engine::Utils::ZlibUtils
