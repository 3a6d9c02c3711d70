#pragma once

#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"
#include "lobby/capture/CaptureTarget.h"

#include <QSet>

/// Captures its target as a picture or a video, and saves the file to the gallery or hands it to other apps.
/// While it stays active, a second share of the same kind takes the same file.
class CaptureAndShare : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CaptureTarget* target MEMBER _target FINAL)
    /// In pixels.
    Q_PROPERTY(QSize captureSize MEMBER _captureSize FINAL)
    /// Input is blocked in every step but Idle.
    Q_PROPERTY(Step step MEMBER _step NOTIFY changed FINAL)
    Q_PROPERTY(PostShareAction currentShareType MEMBER _currentShareType NOTIFY changed FINAL)
    /// The picture that was taken, or null.
    Q_PROPERTY(Engine::Texture* imageShow READ ImageShow NOTIFY changed FINAL)

public:
    enum class PostShareAction { CameraRoll = 0, Instagram = 1, ShareFileAndText = 2, DirectFacebook = 3 };
    Q_ENUM(PostShareAction)
    enum class Step { Idle, Choosing, TakingPicture, Recording };
    Q_ENUM(Step)

    /// Offers the choice between a picture and a video.
    void SetType(PostShareAction shareType);
    Q_INVOKABLE void ShareScreenShot();
    Q_INVOKABLE void ShareVideo();
    /// Leaves the choice without choosing.
    Q_INVOKABLE void Dismiss();

    Engine::Texture* ImageShow() const { return _imageShow.get(); }

    /// Prepares the captured copy. A video is held open until ObjectCapture::Resume.
    std::function<void(QQuickItem* copy, bool video)> SetupAction;
    /// In seconds after that.
    double videoDuration = 4;

signals:
    void changed();
    /// The file was handed to the share sheet or to an app.
    void onShareDone();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool IsCapturing() const { return _step == Step::TakingPicture || _step == Step::Recording; }
    void GoTo(Step step);
    void DoScreenShot();
    void RecordVideo();
    void OnScreenShot(const QImage& picture);
    void OnVideo(const QString& path);
    void SetUpCopy(QQuickItem* copy) const;
    Engine::Routine ShareNextFrame();
    void ShareWithType();

    /// Makes a capture's callback do nothing once this has been inactive.
    template <class Argument>
    auto ForThisVisit(void (CaptureAndShare::*answer)(const Argument&))
    {
        return Engine::Guarded(this, [this, answer, visit = _visit](const Argument& argument) {
            if (visit == _visit)
                (this->*answer)(argument);
        });
    }

    CaptureTarget* _target = nullptr;
    QSize _captureSize{1024, 1024};
    Step _step = Step::Idle;
    PostShareAction _currentShareType = PostShareAction::CameraRoll;
    bool _video = false;
    QString _imagePath;
    QString _videoPath;
    /// The files handed to other apps.
    QSet<QString> _shared;
    Engine::TexturePtr _imageShow;
    int _visit = 0;
    /// Whether the files that earlier runs handed to other apps, or left when they ended, have gone.
    inline static Engine::PerRun<bool> earlierCapturesRemoved;
};

using PostShareAction = CaptureAndShare::PostShareAction;
