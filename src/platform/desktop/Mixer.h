#pragma once

#include <QHash>
#include <QThreadPool>

#include <optional>

struct Mix_Chunk;

namespace Platform {

/// SDL_mixer on a thread of its own, so that neither opening the device nor decoding a clip holds up a
/// frame. Calls return at once and take effect in their order. Without a device nothing is even decoded.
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
    /// Runs the command on the mixer's thread if there is a device.
    void Post(std::function<void()> command);
    void PostFor(int channel, std::function<void()> command);
    Mix_Chunk* Decoded(const QString& path);

    QThreadPool _thread;
    // These two belong to that thread.
    std::optional<bool> _hasDevice;
    QHash<QString, Mix_Chunk*> _chunks;
};

} // namespace Platform
