#pragma once

#include <QString>

#include <memory>

namespace Platform {

/// What the sound library offers: a sound device through SDL_mixer. SDL and the decoders that it brings
/// add about forty libraries, which delay the window's start by a few hundredths of a second, so the mixer
/// loads it on its own thread when the game first asks for a sound.
struct SoundLibrary
{
    /// The open device and the clips decoded for it; closing it frees them.
    class Device
    {
    public:
        virtual ~Device() = default;
        /// Decodes a clip from its file's bytes, once for each path; the error text, or empty.
        virtual QString Decode(const QString& path, const QByteArray& file) = 0;
        /// A clip that has not been decoded is not played.
        virtual void Play(int channel, const QString& path, bool loop, double volume) = 0;
        virtual void SetPaused(int channel, bool paused) = 0;
        virtual void SetVolume(int channel, double volume) = 0;
        virtual void Stop(int channel) = 0;
    };

    /// Null when there is no sound device to play on.
    std::unique_ptr<Device> (*openDevice)();

    /// Loads it from beside the executable on the first call, from any thread; null when it cannot be loaded.
    static const SoundLibrary* Load();
};

/// The library's one entry point, found by this name.
inline constexpr const char* kSoundLibraryEntry = "BrimlowSoundLibrary";

} // namespace Platform
