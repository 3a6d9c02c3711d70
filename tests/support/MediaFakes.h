#pragma once

#include "platform/ICamera.h"
#include "platform/desktop/media/DesktopGallery.h"

#include <QBuffer>

/// Cameras that all see one still scene.
class FakeCamera : public Platform::ICamera
{
public:
    std::vector<Platform::CameraDevice> Devices() override { return devices; }

    std::unique_ptr<Platform::ICameraFeed> Open(const Platform::CameraDevice& device, QSize) override
    {
        return std::make_unique<Feed>(*this,
                                      scene.transformed(QTransform().rotate(device.frontFacing ? 90 : -90)));
    }

    std::vector<Platform::CameraDevice> devices;
    /// Upright.
    QImage scene;
    int openFeeds = 0;

private:
    struct Feed : Platform::ICameraFeed
    {
        Feed(FakeCamera& camera, QImage frame) : camera(camera), frame(std::move(frame))
        {
            ++camera.openFeeds;
        }
        ~Feed() override { --camera.openFeeds; }

        QImage TakeFrame() override { return frame; }
        void Pause() override {}
        bool HasFailed() const override { return false; }

        FakeCamera& camera;
        QImage frame;
    };
};

/// The desktop's gallery, with the pick made beforehand and a permission that can be withheld.
class FakeGallery : public Platform::DesktopGallery
{
public:
    using State = Platform::PermissionState;

    State PickImage(const Pick&, std::function<void(const QString&)> picked) override
    {
        if (permission == State::Granted)
            picked(nextPick);
        return permission;
    }

    Saved Save(const QString& path, const QString& album, const QString& fileName, bool video) override
    {
        return permission == State::Granted ? DesktopGallery::Save(path, album, fileName, video)
                                            : Saved{permission};
    }

    State RequestPermission() override { return permission = answerWhenAsked; }

    QString nextPick;
    State permission = State::Granted;
    State answerWhenAsked = State::Granted;
};

/// An upright picture as a phone held upright stores it: on its side, with a note on how to turn it.
inline QByteArray PhoneJpeg(const QImage& upright)
{
    constexpr int kQuality = 92;
    QBuffer jpeg;
    upright.transformed(QTransform().rotate(-90)).save(&jpeg, "JPG", kQuality);
    // An EXIF segment of one entry: orientation 6.
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001"
                                                "0112 0003 00000001 00060000 00000000");
    return QByteArray(jpeg.data()).insert(2, exif);
}
