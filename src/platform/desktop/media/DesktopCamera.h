#pragma once

#include "platform/ICamera.h"

namespace Platform {

/// The computer's webcams. Qt Multimedia is slow to start, so nothing loads it before the first call.
class DesktopCamera : public ICamera
{
public:
    std::vector<CameraDevice> Devices() override;
    std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize size) override;
};

} // namespace Platform
