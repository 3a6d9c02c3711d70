#pragma once

#include "platform/ICamera.h"
#include "platform/IVideoRecorder.h"

namespace Platform {

/// What the media library offers: the video encoder and the webcams. With FFmpeg's libraries and Qt
/// Multimedia it takes about a tenth of a second to load, so it is loaded only when a video or a camera is
/// first needed.
struct MediaLibrary
{
    /// Encodes frames into an MP4 file. Every operation throws std::runtime_error when it fails.
    class Encoder
    {
    public:
        virtual ~Encoder() = default;
        virtual void Write(const QImage& picture, qint64 number) = 0;
        virtual void Finish() = 0;
    };

    std::unique_ptr<Encoder> (*openMp4)(const QString& path, const VideoFormat& format);
    std::vector<CameraDevice> (*cameras)();
    std::unique_ptr<ICameraFeed> (*openCamera)(const CameraDevice& device, QSize size);

    /// Loads it from beside the executable on the first call, from any thread; null when it cannot be loaded.
    static const MediaLibrary* Load();
};

/// The library's one entry point, found by this name.
inline constexpr const char* kMediaLibraryEntry = "BrimlowMediaLibrary";

} // namespace Platform
