/*
 * Turns each call into a command for a pool of one thread, where the device is opened, clips are
 * decoded and SDL is shut down. The first command opens the device; if that fails, it and later
 * commands are skipped without another try. Decoded clips are kept until the destructor frees
 * them.
 */
#include "platform/desktop/Mixer.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <QLibrary>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {
namespace {

// The format of the clips. Decoded clips take the device's format, so mono halves their memory.
constexpr int kSampleRate = 44100;
// Channels of the output format, not the playback channels that PostFor allocates.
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

bool OpenDevice()
{
    SilenceAlsa();
    // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // SDL's dummy driver plays to nowhere, so it counts as no device.
    return qstrcmp(SDL_GetCurrentAudioDriver(), "dummy") != 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) == 0;
}

int ToMixerVolume(double volume)
{
    // From 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64.
    return qRound(volume * MIX_MAX_VOLUME);
}

} // namespace

Mixer::Mixer()
{
    _thread.setMaxThreadCount(1);
    // An idle thread would otherwise expire, and later commands would run on a new one.
    _thread.setExpiryTimeout(-1);
}

Mixer::~Mixer()
{
    // Commands that have not started are dropped; the cleanup runs after the one in progress.
    _thread.clear();
    _thread.start([this] {
        if (_hasDevice.value_or(false)) {
            std::ranges::for_each(_chunks, Mix_FreeChunk);
            Mix_CloseAudio();
            Mix_Quit();
        }
        // A failed opening may still have started parts of SDL, so this asks whether opening was
        // tried, not whether it worked.
        if (_hasDevice.has_value())
            SDL_Quit();
    });
    _thread.waitForDone();
}

void Mixer::Load(const QString& path)
{
    Post([this, path] { Decoded(path); });
}

void Mixer::Play(int channel, const QString& path, bool loop, double volume)
{
    PostFor(channel, [=, this] {
        if (Mix_Chunk* chunk = Decoded(path)) {
            Mix_Volume(channel, ToMixerVolume(volume));
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        }
    });
}

void Mixer::SetPaused(int channel, bool paused)
{
    PostFor(channel, [=] { paused ? Mix_Pause(channel) : Mix_Resume(channel); });
}

void Mixer::SetVolume(int channel, double volume)
{
    PostFor(channel, [=] { Mix_Volume(channel, ToMixerVolume(volume)); });
}

void Mixer::Stop(int channel)
{
    PostFor(channel, [=] { Mix_HaltChannel(channel); });
}

void Mixer::Post(std::function<void()> command)
{
    _thread.start([this, command = std::move(command)] {
        if (!_hasDevice.has_value())
            _hasDevice = OpenDevice();
        if (*_hasDevice)
            command();
    });
}

void Mixer::PostFor(int channel, std::function<void()> command)
{
    Post([channel, command = std::move(command)] {
        // An argument of -1 only reports the count. With 8 channels, channel 8 raises it to 9; it
        // is never lowered, as that would halt channels.
        if (channel >= Mix_AllocateChannels(-1))
            Mix_AllocateChannels(channel + 1);
        command();
    });
}

Mix_Chunk* Mixer::Decoded(const QString& path)
{
    // A clip that failed to decode is stored as null, so it is neither tried nor warned about
    // again.
    if (!_chunks.contains(path)) {
        const QByteArray file = Engine::Files::Read(path).value_or(QByteArray());
        _chunks.insert(path,
                       Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
        if (!_chunks.value(path))
            Engine::Console::Warning("Cannot decode " + path + ": " + Mix_GetError());
    }
    return _chunks.value(path);
}

} // namespace Platform
