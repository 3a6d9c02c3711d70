/*
 * Lists and opens webcams through the media library, which is asked for on each call. If it cannot
 * be loaded, the device list is empty and opening yields a feed that reports failure.
 */
#include "platform/desktop/media/DesktopCamera.h"

#include "platform/desktop/media/MediaLibrary.h"

namespace Platform {
namespace {

/// In place of a webcam when the media library cannot be loaded.
class MissingFeed : public ICameraFeed
{
public:
    QImage TakeFrame() override { return {}; }
    void Pause() override {}
    bool HasFailed() const override { return true; }
};

} // namespace

std::vector<CameraDevice> DesktopCamera::Devices()
{
    const MediaLibrary* library = MediaLibrary::Load();
    return library ? library->cameras() : std::vector<CameraDevice>();
}

std::unique_ptr<ICameraFeed> DesktopCamera::Open(const CameraDevice& device, QSize size)
{
    const MediaLibrary* library = MediaLibrary::Load();
    // Callers get a feed object rather than null here, and learn of the problem through HasFailed.
    if (!library)
        return std::make_unique<MissingFeed>();
    return library->openCamera(device, size);
}

} // namespace Platform
