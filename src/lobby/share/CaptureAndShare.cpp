/*
 * Takes a share from the choice of its kind to the hand-over of a file. SetType opens the choice,
 * ShareScreenShot or ShareVideo captures unless this visit already has such a file, and
 * ShareWithType sends the file to GalleryAccess or ShareRequest. A successful capture answers
 * through a callback that sets the step back to Idle, keeps the path and shares one frame later.
 * _step turns new requests away during a capture, and _visit, raised at each deactivation, marks
 * late answers as stale.
 */
#include "lobby/share/CaptureAndShare.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/capture/ObjectCapture.h"
#include "lobby/share/GalleryAccess.h"
#include "lobby/share/ShareRequest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QPointer>

namespace {

constexpr double kToastSeconds = 2;

// CameraRoll would fall through to All as well, but ShareWithType saves it and returns before it
// asks for a network.
ShareNetworks NetworkOf(PostShareAction action)
{
    if (action == PostShareAction::Instagram)
        return ShareNetworks::Instagram;
    return action == PostShareAction::DirectFacebook ? ShareNetworks::Facebook : ShareNetworks::All;
}

// The name must keep starting with the product name and an underscore: OnActivated finds leftover
// pictures by that pattern.
QString NewPicturePath()
{
    const QTime now = Engine::Time::LocalNow().time();
    return Engine::App::DataFolder() + '/' +
           Engine::Format("{0}_{1}_{2}_{3}", Engine::App::ProductName(), now.hour(), now.minute(),
                          now.second()) +
           ".png";
}

} // namespace

void CaptureAndShare::SetType(PostShareAction shareType)
{
    // ShareWithType reads _currentShareType only after the capture, so a change in between would
    // send the file to another place than the one it was made for.
    if (IsCapturing())
        return;
    _currentShareType = shareType;
    GoTo(Step::Choosing);
}

void CaptureAndShare::ShareScreenShot()
{
    if (IsCapturing())
        return;
    _video = false;
    if (_imagePath.isEmpty())
        DoScreenShot();
    else
        ShareWithType();
}

void CaptureAndShare::ShareVideo()
{
    // _video must hold still during a capture: SetUpCopy passes it on, and ShareWithType picks the
    // path by it.
    if (IsCapturing())
        return;
    _video = true;
    if (_videoPath.isEmpty())
        RecordVideo();
    else
        ShareWithType();
}

void CaptureAndShare::Dismiss()
{
    if (_step == Step::Choosing)
        GoTo(Step::Idle);
}

void CaptureAndShare::OnActivated()
{
    // The exchange returns the old value, so the removal runs at the first activation of a run and
    // later ones return here.
    if (std::exchange(*earlierCapturesRemoved, true))
        return;
    // No app that an earlier run shared a capture with reads it any more, and this run has made none yet.
    const QDir data(Engine::App::DataFolder());
    const QString product = Engine::App::ProductName();
    for (const QString& name : data.entryList({product + "_*.png", product + "_*.mp4"}, QDir::Files))
        QFile::remove(data.filePath(name));
}

void CaptureAndShare::OnDeactivated()
{
    // Raised before the cancel, so that an answer arriving during or after it already belongs to a
    // past visit.
    ++_visit;
    if (IsCapturing())
        ObjectCapture::Cancel();
    // The gallery keeps copies of its own, while an app that a file was shared with may still read it.
    for (const QString& path : {_imagePath, _videoPath}) {
        if (!path.isEmpty() && !_shared.contains(path))
            QFile::remove(path);
    }
    _shared.clear();
    _imagePath.clear();
    _videoPath.clear();
    // Holds the old texture until GoTo has emitted changed, so that bindings can drop the raw
    // pointer from ImageShow before this reference goes.
    const Engine::TexturePtr shown = std::exchange(_imageShow, {});
    GoTo(Step::Idle);
}

void CaptureAndShare::GoTo(Step step)
{
    _step = step;
    emit changed();
}

void CaptureAndShare::DoScreenShot()
{
    if (!_target) {
        Engine::Console::Info("no target");
        return GoTo(Step::Idle);
    }
    GoTo(Step::TakingPicture);
    ObjectCapture::TakeScreenshotFromTarget(
        _target, _captureSize, ForThisVisit(&CaptureAndShare::OnScreenShot),
        Engine::Guarded(this, [this](QQuickItem* copy) { SetUpCopy(copy); }), true);
}

void CaptureAndShare::RecordVideo()
{
    GoTo(Step::Recording);
    // Not guarded: a video that comes when its visit is over is no one's, and goes.
    const auto answer = [self = QPointer(this), visit = _visit](const QString& path) {
        if (self && visit == self->_visit)
            self->OnVideo(path);
        else if (!path.isEmpty())
            QFile::remove(path);
    };
    ObjectCapture* capture = ObjectCapture::RecordVideo(
        _target, _captureSize, videoDuration, answer,
        Engine::Guarded(this, [this](QQuickItem* copy) { SetUpCopy(copy); }), true);
    // Without a setup nothing would ever resume it.
    if (capture && SetupAction)
        capture->Wait();
}

void CaptureAndShare::SetUpCopy(QQuickItem* copy) const
{
    if (SetupAction)
        SetupAction(copy, _video);
}

void CaptureAndShare::OnScreenShot(const QImage& picture)
{
    // Back to Idle before anything can fail, so that each early return below leaves the input
    // unblocked.
    GoTo(Step::Idle);
    if (picture.isNull())
        return Engine::Console::Info("Screen shot Faild");

    const QString path = NewPicturePath();
    QBuffer png;
    if (!picture.save(&png, "PNG") || !Engine::Files::Write(path, png.data()))
        return GalleryAccess::ShowNotSaved("Cannot write " + path);
    // Set only once the file is written; after a failure the path stays empty and the next
    // ShareScreenShot captures anew.
    _imagePath = path;
    _imageShow = Engine::Texture::FromImage(picture);
    // GoTo has already emitted changed, but before imageShow had its new picture.
    emit changed();
    StartRoutine(ShareNextFrame());
}

void CaptureAndShare::OnVideo(const QString& path)
{
    GoTo(Step::Idle);
    // An empty path is stored too: it reads as "no video yet", so the next ShareVideo records
    // again.
    _videoPath = path;
    if (path.isEmpty())
        return PopUpManager::ShowInfoField(QT_TRANSLATE_NOOP("Terms", "Your video could not be made"),
                                           kToastSeconds);
    StartRoutine(ShareNextFrame());
}

Engine::Routine CaptureAndShare::ShareNextFrame()
{
    co_await Engine::NextFrame();
    ShareWithType();
}

void CaptureAndShare::ShareWithType()
{
    // Closes the choice when an earlier file is shared again; with the step already at Idle it
    // does nothing.
    Dismiss();
    AnalyticsManager::OnShare(
        QMetaEnum::fromType<PostShareAction>().valueToKey(static_cast<int>(_currentShareType)));
    const QString path = _video ? _videoPath : _imagePath;
    if (_currentShareType == PostShareAction::CameraRoll)
        return GalleryAccess::Save(path, _video);

    // Marks the file as handed over, so that OnDeactivated leaves it on disk. Files for the
    // gallery returned above and are removed there.
    _shared.insert(path);
    const auto& config = GeneralGameConfig::Instance().Value();
    ShareRequest()
        .SetText(config.ShareText)
        .SetSubject(config.shareSubject)
        .SetHashTag(config.shareHashTag)
        .AddFile(path, _video)
        .Share(NetworkOf(_currentShareType));
    emit onShareDone();
}
