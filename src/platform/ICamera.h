#pragma once

#include <QImage>

#include <memory>
#include <vector>

namespace Platform {

struct CameraDevice
{
    QByteArray id;
    bool frontFacing = false;
};

/// The live picture of one camera, which runs for as long as this exists.
class ICameraFeed
{
public:
    virtual ~ICameraFeed() = default;

    /// The latest frame if it was not taken yet, else a null image. It lies on its side, as a phone's sensor
    /// does: a quarter turn makes it upright, clockwise for a back camera and the other way for a front one.
    virtual QImage TakeFrame() = 0;
    virtual void Pause() = 0;
    /// The camera is busy or gone.
    virtual bool HasFailed() const = 0;
};

/// The device's cameras.
class ICamera
{
public:
    virtual ~ICamera() = default;

    virtual std::vector<CameraDevice> Devices() = 0;
    /// Starts the camera at the resolution that is nearest to `size`.
    virtual std::unique_ptr<ICameraFeed> Open(const CameraDevice& device, QSize size) = 0;
};

} // namespace Platform
