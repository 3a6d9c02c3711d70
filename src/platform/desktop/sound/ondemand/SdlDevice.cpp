// The sound library: SDL_mixer behind the device that the mixer plays on, and the entry point that the
// executable finds by name.
#include "platform/desktop/sound/SoundLibrary.h"

#include <QHash>
#include <QLibrary>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Platform {
namespace {

// The format of the clips. Decoded clips take the device's format, so mono halves their memory.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 1;
constexpr int kBufferSamples = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA describes a missing sound card at length on stderr. It is looked up, since only SDL links to it.
void SilenceAlsa()
{
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    const auto setHandler =
        reinterpret_cast<SetHandler>(QLibrary::resolve("asound", 2, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(IgnoreAlsaError);
}

int ToMixerVolume(double volume)
{
    return qRound(volume * MIX_MAX_VOLUME);
}

class SdlDevice final : public SoundLibrary::Device
{
public:
    ~SdlDevice() override
    {
        std::ranges::for_each(_chunks, Mix_FreeChunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    QString Decode(const QString& path, const QByteArray& file) override
    {
        if (_chunks.contains(path))
            return {};
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        _chunks.insert(path, chunk);
        return chunk ? QString() : QString::fromUtf8(Mix_GetError());
    }

    void Play(int channel, const QString& path, bool loop, double volume) override
    {
        if (Mix_Chunk* chunk = _chunks.value(path); chunk && Allocate(channel)) {
            Mix_Volume(channel, ToMixerVolume(volume));
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
    }

    void SetPaused(int channel, bool paused) override
    {
        if (Allocate(channel))
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    void SetVolume(int channel, double volume) override
    {
        if (Allocate(channel))
            Mix_Volume(channel, ToMixerVolume(volume));
    }

    void Stop(int channel) override
    {
        if (Allocate(channel))
            Mix_HaltChannel(channel);
    }

private:
    static bool Allocate(int channel)
    {
        if (channel >= Mix_AllocateChannels(-1))
            Mix_AllocateChannels(channel + 1);
        return channel < Mix_AllocateChannels(-1);
    }

    QHash<QString, Mix_Chunk*> _chunks;
};

std::unique_ptr<SoundLibrary::Device> OpenDevice()
{
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Quit();
        return nullptr;
    }
    if (qstrcmp(SDL_GetCurrentAudioDriver(), "dummy") == 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) != 0) {
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlDevice>();
}

} // namespace
} // namespace Platform

extern "C" Q_DECL_EXPORT const Platform::SoundLibrary* BrimlowSoundLibrary()
{
    static const Platform::SoundLibrary library{Platform::OpenDevice};
    return &library;
}
