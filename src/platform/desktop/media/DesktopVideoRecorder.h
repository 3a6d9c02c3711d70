#pragma once

#include "platform/IVideoRecorder.h"

#include <QThreadPool>

namespace Platform {

/// Writes videos into the data folder, on a thread of its own. It listens to no microphone, so they have
/// no sound track.
class DesktopVideoRecorder : public IVideoRecorder
{
public:
    DesktopVideoRecorder() { _encoderThread.setMaxThreadCount(1); }

    std::unique_ptr<IVideoRecording> Open(const VideoFormat& format,
                                          std::function<void(const QString&)> done) override;

private:
    // One thread, so the work is done in the order in which it was given.
    QThreadPool _encoderThread;
};

} // namespace Platform
