/*
 * Takes a picture or records a video of a CaptureTarget on one shared instance, which serves a
 * single request. Accept stores the request or answers it at once with nothing. A routine then
 * puts the target's copy on an offscreen canvas and renders it, once for a picture or again and
 * again for a video. Callbacks are moved out of the request before use, so OnDeactivated, which
 * clears up and answers what is left, does not answer a second time.
 */
#include "lobby/capture/ObjectCapture.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "lobby/capture/OffscreenCanvas.h"
#include "platform/IVideoRecorder.h"
#include "platform/Services.h"

#include <QQmlListReference>

namespace {

constexpr int kFrameRate = 30;
constexpr int kBitsPerSecond = 5'909'760;
constexpr int kKeyframeSeconds = 3;
constexpr int kAudioSampleRate = 44'100;
constexpr int kAudioChannels = 2;
/// Keeps the game's frames, which come twice as often, clear of the borders between the video's.
constexpr double kFrameLead = 0.25;

} // namespace

ObjectCapture::ObjectCapture() = default;
ObjectCapture::~ObjectCapture() = default;

void ObjectCapture::TakeScreenshotFromTarget(CaptureTarget* target, QSize size, PictureResponse response,
                                             Setup setup, bool waterMark)
{
    if (ObjectCapture* capture = Accept({target, size, waterMark, std::move(setup), std::move(response), {}}))
        capture->StartRoutine(capture->TakePicture());
}

// Returns null if the request is refused; the response has then already been called with an empty
// path.
ObjectCapture* ObjectCapture::RecordVideo(CaptureTarget* target, QSize size, double duration,
                                          VideoResponse response, Setup setup, bool waterMark)
{
    ObjectCapture* capture = Accept({target, size, waterMark, std::move(setup), {}, std::move(response)});
    if (capture)
        capture->StartRoutine(capture->Record(duration));
    return capture;
}

// True means that no request can start: there is an instance already, or none could be made. False
// means that this call has just made one.
bool ObjectCapture::CheckIfWorking()
{
    if (instance)
        return true;
    instance = Engine::Template::Find("ObjectCapturePrefab")
                   .Instantiate<ObjectCapture>(Engine::Stage::Instance().PersistentLayer());
    return !instance;
}

ObjectCapture* ObjectCapture::Accept(CaptureData request)
{
    // The target is tested first, so a request without one creates no instance.
    if (!request.Target || CheckIfWorking()) {
        AnswerNothing(request);
        return nullptr;
    }
    // Keeps the scale above zero, by which the canvas size is divided later: 0 by 300 becomes 1 by
    // 300.
    request.Size = request.Size.expandedTo({1, 1});
    instance->_currentData = std::move(request);
    return instance;
}

void ObjectCapture::AnswerNothing(const CaptureData& request)
{
    if (request.ScreenSHotCallBack)
        request.ScreenSHotCallBack({});
    if (request.VideoCallback)
        request.VideoCallback({});
}

void ObjectCapture::OnDeactivated()
{
    _videoRecorder.reset();
    _targetCanvas->setVisible(false);
    _screenshotCamera.reset();
    _targetCanvas->setParentItem(this);
    // The request is emptied before its callbacks run, so one that leads back here finds nothing
    // more to answer.
    AnswerNothing(std::exchange(_currentData, {}));
}

bool ObjectCapture::SetupObjectOnScreen()
{
    const CaptureTarget* target = _currentData.Target;
    if (!target || target->size().isEmpty())
        return false;
    const QSizeF size = _currentData.Size;
    // The smaller ratio lets the whole target fit: 200 by 100 in a picture of 1000 by 800 gives
    // min(5, 8) = 5. The canvas is then 200 by 160 in its own units, and the centred copy has 30
    // free above and below.
    const double scale = std::min(size.width() / target->width(), size.height() / target->height());

    _screenshotCamera = std::make_unique<OffscreenCanvas>(_currentData.Size);
    _targetCanvas->setParentItem(_screenshotCamera->Root());
    _targetCanvas->setTransformOrigin(TopLeft);
    _targetCanvas->setScale(scale);
    _targetCanvas->setSize(size / scale);
    _targetCanvas->setVisible(true);
    if (_waterMark)
        _waterMark->setVisible(_currentData.WithWaterMark);

    QQuickItem* copy = target->MakeCopy(_targetCanvas);
    // Runs on the finished copy before anything is rendered, so its changes are in the picture
    // from the start.
    if (copy && _currentData.SetupCallBack)
        _currentData.SetupCallBack(copy);
    return copy != nullptr;
}

Engine::Routine ObjectCapture::TakePicture()
{
    co_await Engine::NextFrame();
    if (!SetupObjectOnScreen())
        co_return Cancel();
    co_await Engine::NextFrame();
    if (const PictureResponse response = std::exchange(_currentData.ScreenSHotCallBack, {}))
        response(_screenshotCamera->Render());
    Finish();
}

Engine::Routine ObjectCapture::Record(double duration)
{
    co_await Engine::NextFrame();
    if (!SetupObjectOnScreen())
        co_return Cancel();
    // The first drawing prepares shaders and textures, which takes several frames' time.
    _screenshotCamera->Render();
    co_await Engine::NextFrame();

    OpenRecorder();
    _duration = duration;
    co_await CountDown();
    // A visible mark that has states gets extra time for its closing state, within the same video.
    if (_waterMark && _waterMark->isVisible() && QQmlListReference(_waterMark, "states").count() > 0) {
        _waterMark->setState("watermark");
        AddTime(_watermarkDuration);
        co_await CountDown();
    }
    // Let go here because Finish keeps the object alive without _autoDestroy.
    _videoRecorder.reset();
    Finish();
}

Engine::Routine ObjectCapture::CountDown()
{
    // While _isWaiting is set, frames are still recorded but the time stands still, so the video
    // can outlast its duration.
    while (_duration > 0 || _isWaiting) {
        RecordFrame();
        co_await Engine::NextFrame();
        if (!_isWaiting)
            _duration -= Engine::Time::Delta();
    }
}

void ObjectCapture::OpenRecorder()
{
    const Platform::VideoFormat format = {.size = _currentData.Size,
                                          .frameRate = kFrameRate,
                                          .audioSampleRate = _recordMicrophone ? kAudioSampleRate : 0,
                                          .audioChannels = _recordMicrophone ? kAudioChannels : 0,
                                          .bitsPerSecond = kBitsPerSecond,
                                          .keyframeSeconds = kKeyframeSeconds};
    // The function owns the response, so it does not depend on this object still being there when
    // the recorder calls it.
    const auto done = [response = std::exchange(_currentData.VideoCallback, {})](const QString& path) {
        if (response)
            response(path);
    };
    _videoRecorder = Platform::Get<Platform::IVideoRecorder>().Open(format, done);
    _recordingStart = Engine::Time::RealNow();
}

void ObjectCapture::RecordFrame()
{
    // Game frames at 60 a second give 0.25, 0.75, 1.25, 1.75 and so the numbers 0, 0, 1, 1.
    // Without the lead, every other one would lie right on a border, where a little jitter changes
    // its number.
    const auto due =
        static_cast<qint64>((Engine::Time::RealNow() - _recordingStart) * kFrameRate + kFrameLead);
    // Renders once for each number. After a stall the number jumps, say from 10 to 14, and the
    // recorder gets the 14, so the video keeps to real time.
    if (std::exchange(_lastFrame, due) == due)
        return;
    if (QImage frame = _screenshotCamera->Render(); !frame.isNull())
        _videoRecorder->AddFrame(std::move(frame), due);
}

void ObjectCapture::Finish()
{
    if (_autoDestroy)
        Engine::Destroy(this);
}
