#pragma once

#include "platform/desktop/media/MediaLibrary.h"

namespace Platform {

/// Encodes frames as H.264 into an MP4 file without sound, on the caller's thread. Every operation throws
/// std::runtime_error when it fails, and so does making one when the media library cannot be loaded.
class Mp4Writer
{
public:
    Mp4Writer(const QString& path, const VideoFormat& format);
    Q_DISABLE_COPY_MOVE(Mp4Writer)
    ~Mp4Writer() = default;

    void Write(const QImage& picture, qint64 number) { _encoder->Write(picture, number); }
    void Finish() { _encoder->Finish(); }

private:
    std::unique_ptr<MediaLibrary::Encoder> _encoder;
};

} // namespace Platform
