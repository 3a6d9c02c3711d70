/*
 * Turns each call into a command on a pool of one thread. The first command to run loads the
 * library and opens the device; if either fails, that command and the later ones are dropped.
 */
#include "platform/desktop/sound/Mixer.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"

namespace Platform {

Mixer::Mixer()
{
    _thread.setMaxThreadCount(1);
    // A negative expiry keeps the idle thread alive, so the device is opened, used and closed on
    // the same thread.
    _thread.setExpiryTimeout(-1);
}

Mixer::~Mixer()
{
    // Commands not yet started are dropped. Waiting lets the running one and the closing of the
    // device finish while the members still exist.
    _thread.clear();
    _thread.start([this] { _device.reset(); });
    _thread.waitForDone();
}

void Mixer::Load(const QString& path)
{
    Post([this, path](SoundLibrary::Device& device) { Decode(device, path); });
}

void Mixer::Play(int channel, const QString& path, bool loop, double volume)
{
    Post([=, this](SoundLibrary::Device& device) {
        Decode(device, path);
        device.Play(channel, path, loop, volume);
    });
}

void Mixer::SetPaused(int channel, bool paused)
{
    Post([=](SoundLibrary::Device& device) { device.SetPaused(channel, paused); });
}

void Mixer::SetVolume(int channel, double volume)
{
    Post([=](SoundLibrary::Device& device) { device.SetVolume(channel, volume); });
}

void Mixer::Stop(int channel)
{
    Post([=](SoundLibrary::Device& device) { device.Stop(channel); });
}

void Mixer::Post(Command command)
{
    _thread.start([this, command = std::move(command)] {
        // Opening is tried once; a failure is not retried.
        if (!std::exchange(_opened, true)) {
            if (const SoundLibrary* library = SoundLibrary::Load())
                _device = library->openDevice();
        }
        if (_device)
            command(*_device);
    });
}

void Mixer::Decode(SoundLibrary::Device& device, const QString& path)
{
    if (_decoded.contains(path))
        return;
    // Noted before decoding, so a clip that fails warns once and is not read again.
    _decoded.insert(path);
    const QString error = device.Decode(path, Engine::Files::Read(path).value_or(QByteArray()));
    if (!error.isEmpty())
        Engine::Console::Warning("Cannot decode " + path + ": " + error);
}

} // namespace Platform
