#pragma once

#include <QImage>

#include <functional>
#include <memory>

namespace Platform {

struct VideoFormat
{
    QSize size;
    int frameRate = 0;
    /// Both 0 for a video without sound.
    int audioSampleRate = 0;
    int audioChannels = 0;
    int bitsPerSecond = 0;
    int keyframeSeconds = 0;
};

/// An MP4 file that is being written. Disposing of it finishes the file.
class IVideoRecording
{
public:
    virtual ~IVideoRecording() = default;

    /// `number` is the frame's time in frames, and rises with each call. It returns without waiting for
    /// the encoder.
    virtual void AddFrame(QImage frame, qint64 number) = 0;
};

/// Makes videos of frames.
class IVideoRecorder
{
public:
    virtual ~IVideoRecorder() = default;

    /// `done` gets the finished file's path on the main thread, or an empty one when no file came of it.
    virtual std::unique_ptr<IVideoRecording> Open(const VideoFormat& format,
                                                  std::function<void(const QString&)> done) = 0;
};

} // namespace Platform
