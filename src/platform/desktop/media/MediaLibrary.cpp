#include "platform/desktop/media/MediaLibrary.h"

#include "engine/core/Console.h"

#include <QCoreApplication>
#include <QLibrary>

namespace Platform {
namespace {

const char* const kFileName = "libbrimlow-media.so";

const MediaLibrary* Open()
{
    // It stays loaded for the rest of the run: a QLibrary that goes unloads nothing.
    static QLibrary library(QCoreApplication::applicationDirPath() + "/" + kFileName);
    const auto entry = reinterpret_cast<MediaLibraryEntry>(library.resolve(kMediaLibraryEntry));
    if (!entry) {
        Engine::Console::Error("Cannot load the media library: " + library.errorString());
        return nullptr;
    }
    return entry();
}

} // namespace

const MediaLibrary* MediaLibrary::Load()
{
    static const MediaLibrary* const library = Open();
    return library;
}

} // namespace Platform
