#pragma once

#include "engine/scene/Behaviour.h"
#include "lobby/capture/CaptureTarget.h"

class OffscreenCanvas;

namespace Platform {
class IVideoRecording;
}

/// Draws a copy of a target off screen, as a picture or as a video, one capture at a time. Every request is
/// answered once: with nothing when it is refused or cancelled before there is anything to give.
class ObjectCapture : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// Hidden until it is moved off screen to take the copy.
    Q_PROPERTY(QQuickItem* targetCanvas MEMBER _targetCanvas FINAL)
    /// A hidden item of the canvas. At a video's end it is put in the state "watermark", if it has states.
    Q_PROPERTY(QQuickItem* waterMark MEMBER _waterMark FINAL)
    Q_PROPERTY(double watermarkDuration MEMBER _watermarkDuration FINAL)
    /// When it is off, further requests are refused until Cancel.
    Q_PROPERTY(bool autoDestroy MEMBER _autoDestroy FINAL)
    Q_PROPERTY(bool recordMicrophone MEMBER _recordMicrophone FINAL)

public:
    using PictureResponse = std::function<void(const QImage& picture)>;
    using VideoResponse = std::function<void(const QString& path)>;
    using Setup = std::function<void(QQuickItem* copy)>;

    inline static Engine::Ref<ObjectCapture> instance;

    ObjectCapture();
    ~ObjectCapture() override;

    static void TakeScreenshotFromTarget(CaptureTarget* target, QSize size, PictureResponse response,
                                         Setup setup, bool waterMark);
    /// Records for `duration` seconds beyond any hold. Answers the capture that it started, or null.
    static ObjectCapture* RecordVideo(CaptureTarget* target, QSize size, double duration,
                                      VideoResponse response, Setup setup, bool waterMark);
    /// True when a capture cannot start; otherwise it makes the instance for one.
    static bool CheckIfWorking();
    static void Cancel() { Engine::Destroy(instance); }

    /// Holds the recording open until Resume.
    void Wait() { _isWaiting = true; }
    void Resume() { _isWaiting = false; }
    void AddTime(double seconds) { _duration += seconds; }
    void SetTime(double seconds) { _duration = seconds; }

protected:
    void OnDeactivated() override;

private:
    struct CaptureData
    {
        Engine::Ref<CaptureTarget> Target;
        QSize Size;
        bool WithWaterMark = true;
        Setup SetupCallBack;
        PictureResponse ScreenSHotCallBack;
        VideoResponse VideoCallback;
    };

    /// The new instance with the request in hand; null when the request was refused, and answered.
    static ObjectCapture* Accept(CaptureData request);
    static void AnswerNothing(const CaptureData& request);

    bool SetupObjectOnScreen();
    Engine::Routine TakePicture();
    Engine::Routine Record(double duration);
    Engine::Routine CountDown();
    void OpenRecorder();
    void RecordFrame();
    void Finish();

    QQuickItem* _targetCanvas = nullptr;
    QQuickItem* _waterMark = nullptr;
    double _watermarkDuration = 1;
    bool _autoDestroy = true;
    bool _recordMicrophone = false;

    CaptureData _currentData;
    std::unique_ptr<OffscreenCanvas> _screenshotCamera;
    std::unique_ptr<Platform::IVideoRecording> _videoRecorder;
    double _recordingStart = 0;
    qint64 _lastFrame = -1;
    double _duration = 0;
    bool _isWaiting = false;
};
