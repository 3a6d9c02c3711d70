// The computer's webcams, through Qt Multimedia.
#include "platform/desktop/media/ondemand/MediaFunctions.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace Platform {
namespace {

// Compares pixel counts, not shapes. For 1280x720 (921600 pixels), 1024x768 is 135168 away and
// 1920x1080 is 1152000 away, so the first wins. A device that lists no formats gets a null format,
// which leaves the choice to Qt.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize size)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto distance = [size](const QCameraFormat& format) {
        const QSize offered = format.resolution();
        return std::abs(offered.width() * offered.height() - size.width() * size.height());
    };
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, distance);
}

// Keeps just the newest picture: one that arrives before the last was taken replaces it.
class WebcamFeed : public ICameraFeed
{
public:
    WebcamFeed(const QCameraDevice& device, QSize size) : _camera(device)
    {
        // With the camera as context, the handler runs on the camera's thread. _latest has no
        // lock, so TakeFrame belongs on that thread too.
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_camera,
                         [this](const QVideoFrame& frame) { _latest = frame; });
        _session.setCamera(&_camera);
        _session.setVideoSink(&_sink);
        _camera.setCameraFormat(NearestFormat(device, size));
        _camera.start();
    }

    QImage TakeFrame() override
    {
        if (!_latest.isValid())
            return {};
        // A webcam's picture is upright.
        const bool front = _camera.cameraDevice().position() == QCameraDevice::FrontFace;
        // Taking empties _latest, so a picture is handed out once and the caller gets a null image
        // until the next arrives. The quarter turn swaps the sides: 1280x720 becomes 720x1280.
        return std::exchange(_latest, {}).toImage().transformed(QTransform().rotate(front ? 90 : -90));
    }

    void Pause() override { _camera.stop(); }
    bool HasFailed() const override { return _camera.error() != QCamera::NoError; }

private:
    QVideoFrame _latest;
    QVideoSink _sink;
    QCamera _camera;
    // Declared last so that it is destroyed first, while the camera and the sink it points to
    // still exist.
    QMediaCaptureSession _session;
};

} // namespace

std::vector<CameraDevice> Cameras()
{
    std::vector<CameraDevice> devices;
    for (const QCameraDevice& input : QMediaDevices::videoInputs())
        devices.push_back({input.id(), input.position() == QCameraDevice::FrontFace});
    return devices;
}

std::unique_ptr<ICameraFeed> OpenCamera(const CameraDevice& device, QSize size)
{
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    // The device may have been unplugged since it was listed. The feed is then made with a null
    // device, so the caller still gets an object.
    const auto input = std::ranges::find(inputs, device.id, &QCameraDevice::id);
    return std::make_unique<WebcamFeed>(input != inputs.end() ? *input : QCameraDevice(), size);
}

} // namespace Platform
