#pragma once

#include "platform/desktop/sound/SoundLibrary.h"

#include <QSet>
#include <QThreadPool>

#include <functional>

namespace Platform {

/// The sound library's device on a thread of its own, so that neither loading the library, opening the
/// device nor decoding a clip holds up a frame. Calls return at once and take effect in their order.
/// Without a device nothing is even decoded.
class Mixer
{
public:
    Mixer();
    ~Mixer();
    Q_DISABLE_COPY_MOVE(Mixer)

    void Load(const QString& path);
    void Play(int channel, const QString& path, bool loop, double volume);
    void SetPaused(int channel, bool paused);
    void SetVolume(int channel, double volume);
    void Stop(int channel);

private:
    using Command = std::function<void(SoundLibrary::Device&)>;

    /// Runs the command on the mixer's thread if there is a device.
    void Post(Command command);
    void Decode(SoundLibrary::Device& device, const QString& path);

    QThreadPool _thread;
    // These belong to that thread.
    bool _opened = false;
    std::unique_ptr<SoundLibrary::Device> _device;
    QSet<QString> _decoded;
};

} // namespace Platform
