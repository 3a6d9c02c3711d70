// Where the import window's picture comes from: the camera and the gallery.
#include "backend/boot/GLOBAL.h"
#include "engine/core/Preferences.h"
#include "engine/time/Job.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/import/ImportView.h"
#include "lobby/import/PermissionProvider.h"
#include "lobby/import/PhotoFile.h"
#include "lobby/share/GalleryAccess.h"
#include "platform/IGallery.h"
#include "platform/Services.h"

using Platform::CameraDevice;
using Platform::PermissionState;
using Platform::Android::PermissionProvider;

namespace Tessaly::UI::Stitch {
namespace {

constexpr QSize kCameraSize(480, 640);
constexpr int kCameraRequestCode = 1001;
constexpr const char* kCameraPermission = Platform::IPermissions::kCamera;
constexpr int kLargestPickedSide = 508;
constexpr double kErrorToastSeconds = 4;

void RememberRationale(const QString& type, const QString&, bool status)
{
    // The flag is written once, and only for a positive answer to the rationale question.
    if (type == PermissionProvider::IS_RATIONALE && status && !Engine::Preferences::Has(kCameraPermission))
        Engine::Preferences::SetInt(kCameraPermission, 1);
}

} // namespace

bool ImportView::InitializeCamera()
{
    // The main camera is tried only when there is no front one.
    return SetCamera(CameraType::Front) || SetCamera(CameraType::Main);
}

void ImportView::OnSwitchCamera()
{
    // From NotSet this goes to the main camera. If no device faces the wanted way, the current
    // feed runs on.
    SetCamera(_currentCamera == CameraType::Main ? CameraType::Front : CameraType::Main);
}

bool ImportView::SetCamera(CameraType type)
{
    const std::vector<CameraDevice> devices = Platform::Get<Platform::ICamera>().Devices();
    const bool front = type == CameraType::Front;
    const auto device = std::ranges::find(devices, front, &CameraDevice::frontFacing);
    if (device == devices.end())
        return false;
    // The old feed is closed before the next is opened. Assigning over it in AttachCamera would
    // open the new one first.
    DetachCamera();
    _currentCamera = type;
    // Counts devices facing the other way, so two rear cameras and no front one offer no switch.
    _canSwitchCamera = std::ranges::count(devices, !front, &CameraDevice::frontFacing) > 0;
    AttachCamera(*device);
    return true;
}

void ImportView::AttachCamera(const CameraDevice& device)
{
    // Asked once per window: _permissions stays set when the camera is switched or reopened.
    if (!_permissions)
        VerifyCameraPermission();
    // The answer about the permission is not awaited; a feed that fails is dealt with in OnFrame.
    _cameraFeed = Platform::Get<Platform::ICamera>().Open(device, kCameraSize);
    // Upright, and for a front camera as in a mirror.
    _flips = {.flipX = !device.frontFacing, .flipDiag = true};
    ShowImportPanel();
}

void ImportView::DetachCamera()
{
    _cameraFeed.reset();
}

void ImportView::VerifyCameraPermission()
{
    _permissions = Engine::Spawn<PermissionProvider>(this);
    const auto askUnlessGranted = [this](const QString&, const QString&, bool granted) {
        if (!granted) {
            _permissions->RequestPermissions(kCameraRequestCode, PermissionProvider::ASK, RememberRationale,
                                             {kCameraPermission});
        }
    };
    // The reply may come after the window has gone, and the callback uses its members, hence the
    // guard.
    _permissions->RequestPermissions(kCameraRequestCode, PermissionProvider::IS_GRANTED,
                                     Engine::Guarded(this, askUnlessGranted), {kCameraPermission});
}

void ImportView::OnFrame()
{
    // While a picture is up for acceptance no frame is taken, or it would be replaced.
    if (!_cameraFeed || _applying)
        return;
    if (_cameraFeed->HasFailed()) {
        GLOBAL::Log("Can't initialize the camera", LogType::Error);
        // Dropping the feed also keeps the failure from being logged again on the next frame.
        DetachCamera();
        ShowImportPanel();
    } else if (const QImage frame = _cameraFeed->TakeFrame(); !frame.isNull()) {
        ShowPicture(frame);
    }
}

void ImportView::OnTakePicture()
{
    // Before its first frame a camera has no picture to accept.
    if (!_cameraFeed || !_preview)
        return;
    _cameraFeed->Pause();
    ShowApplyPanel();
}

void ImportView::OnImport()
{
    if (_busy)
        return;
    // Set without SetBusy, because ShowImportPanel below emits the signal anyway.
    _busy = true;
    DetachCamera();
    _currentCamera = CameraType::NotSet;
    ShowImportPanel();

    auto& gallery = Platform::Get<Platform::IGallery>();
    const auto pick = [&] {
        return gallery.PickImage(
                   {QT_TRANSLATE_NOOP("Terms", "SelectImage for pattern"), "image/*", kLargestPickedSide},
                   Engine::Guarded(this, [this](const QString& path) { OnImageSelect(path); })) ==
               PermissionState::Granted;
    };
    // The picker is tried first, and permission is requested only if that is refused. Once
    // granted, the picker is tried a second time; any other outcome shows the denial and brings
    // the camera back.
    if (pick() || (gallery.RequestPermission() == PermissionState::Granted && pick()))
        return;
    GalleryAccess::ShowDenied();
    OnPickerCancel();
}

void ImportView::OnImageSelect(const QString& path)
{
    if (path.isEmpty())
        OnPickerCancel();
    else
        StartRoutine(LoadFile(path));
}

// The path is taken by value because the routine outlives the caller's string.
Engine::Routine ImportView::LoadFile(QString path)
{
    Engine::Job<PhotoFile> reading([path] { return PhotoFile::Read(path); });
    // The job lives in the routine's frame, so the reference stays valid while it waits.
    co_await Engine::Until([&reading] { return reading.IsDone(); });
    // A job without a result becomes a default PhotoFile, so one check for a null picture serves
    // both cases.
    const PhotoFile file = reading.Take().value_or(PhotoFile());
    if (file.picture.isNull())
        OnPickerError(file.error);
    else
        SetLoadedFilePreview(file.picture);
}

void ImportView::SetLoadedFilePreview(const QImage& picture)
{
    _busy = false;
    // The camera's flips must not reach a file's picture, so they are reset before it is shown.
    _flips = {};
    ShowPicture(picture);
    ShowApplyPanel();
}

void ImportView::OnPickerCancel()
{
    InitializeCamera();
    // Comes last and emits the signal even when no camera was found.
    SetBusy(false);
}

void ImportView::OnPickerError(const QString& message)
{
    // An error recovers just as a cancelled choice does, then tells the player why.
    OnPickerCancel();
    GLOBAL::Log(message, LogType::Error);
    PopUpManager::ShowInfoField(message, kErrorToastSeconds);
}

} // namespace Tessaly::UI::Stitch
