/*
 * Fetches the media library's table of functions from the shared library beside the executable,
 * through its one named entry point.
 */
#include "platform/desktop/media/MediaLibrary.h"

#include "platform/desktop/BesideExecutable.h"

namespace Platform {

const MediaLibrary* MediaLibrary::Load()
{
    return LoadTableBesideExecutable<MediaLibrary>("libbrimlow-media.so", kMediaLibraryEntry,
                                                   "media library");
}

} // namespace Platform
