#include "platform/desktop/sound/SoundLibrary.h"

#include "engine/core/Console.h"

#include <QCoreApplication>
#include <QLibrary>

namespace Platform {
namespace {

const char* const kFileName = "libbrimlow-sound.so";

const SoundLibrary* Open()
{
    // It stays loaded for the rest of the run: a QLibrary that goes unloads nothing.
    static QLibrary library(QCoreApplication::applicationDirPath() + "/" + kFileName);
    const auto entry = reinterpret_cast<SoundLibraryEntry>(library.resolve(kSoundLibraryEntry));
    if (!entry) {
        Engine::Console::Error("Cannot load the sound library: " + library.errorString());
        return nullptr;
    }
    return entry();
}

} // namespace

const SoundLibrary* SoundLibrary::Load()
{
    static const SoundLibrary* const library = Open();
    return library;
}

} // namespace Platform
