#pragma once

#include <QString>

#include <memory>

namespace Platform {

/// A channel that plays one clip at a time. Clips are named by their file in assets/sounds.
class IAudioSource
{
public:
    virtual ~IAudioSource() = default;

    /// Plays the clip from its start in place of what was playing; silence when there is no such clip.
    virtual void Play(const QString& clip, bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Stop() = 0;
    /// From Play until the clip's end or Stop, paused or not.
    virtual bool IsPlaying() const = 0;

    /// Held between 0 and 1.
    virtual double Volume() const = 0;
    virtual void SetVolume(double volume) = 0;
};

/// The device's sound output. It keeps each clip once it has been loaded.
class IAudio
{
public:
    virtual ~IAudio() = default;

    /// The source must not outlive this service.
    virtual std::unique_ptr<IAudioSource> MakeSource() = 0;
    /// Loads a clip ahead of its first use.
    virtual void Preload(const QString& clip) = 0;
};

} // namespace Platform
