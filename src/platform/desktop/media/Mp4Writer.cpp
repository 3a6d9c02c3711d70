/*
 * Opens the encoder through the media library's function table, so that this code needs no FFmpeg
 * of its own, and turns a library that cannot be loaded into an exception.
 */
#include "platform/desktop/media/Mp4Writer.h"

#include <stdexcept>

namespace Platform {
namespace {

std::unique_ptr<MediaLibrary::Encoder> OpenEncoder(const QString& path, const VideoFormat& format)
{
    const MediaLibrary* library = MediaLibrary::Load();
    if (!library)
        throw std::runtime_error("the video encoder cannot be loaded");
    return library->openMp4(path, format);
}

} // namespace

Mp4Writer::Mp4Writer(const QString& path, const VideoFormat& format) : _encoder(OpenEncoder(path, format)) {}

} // namespace Platform
