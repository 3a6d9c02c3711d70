#pragma once

#include "platform/IVideoRecorder.h"

namespace Platform {

/// Encodes frames as H.264 into an MP4 file without sound, on the caller's thread. Every operation throws
/// std::runtime_error when it fails.
class Mp4Writer
{
public:
    Mp4Writer(const QString& path, const VideoFormat& format);
    ~Mp4Writer();
    Q_DISABLE_COPY_MOVE(Mp4Writer)

    void Write(const QImage& picture, qint64 number);
    void Finish();

private:
    struct Encoder;

    std::unique_ptr<Encoder> _encoder;
};

} // namespace Platform
