/*
 * Fetches the sound library's table from a shared library beside the executable, through its named
 * entry point.
 */
#include "platform/desktop/sound/SoundLibrary.h"

#include "platform/desktop/BesideExecutable.h"

namespace Platform {

const SoundLibrary* SoundLibrary::Load()
{
    return LoadTableBesideExecutable<SoundLibrary>("libbrimlow-sound.so", kSoundLibraryEntry,
                                                   "sound library");
}

} // namespace Platform
