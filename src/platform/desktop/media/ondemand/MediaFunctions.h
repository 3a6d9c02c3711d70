#pragma once

#include "platform/desktop/media/MediaLibrary.h"

/// What the media library does, each in the file named after it.
namespace Platform {

std::unique_ptr<MediaLibrary::Encoder> OpenMp4(const QString& path, const VideoFormat& format);
std::vector<CameraDevice> Cameras();
std::unique_ptr<ICameraFeed> OpenCamera(const CameraDevice& device, QSize size);

} // namespace Platform
