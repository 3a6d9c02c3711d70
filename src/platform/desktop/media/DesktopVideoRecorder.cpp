#include "platform/desktop/media/DesktopVideoRecorder.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/time/MainThread.h"
#include "engine/time/PendingWork.h"
#include "engine/time/Time.h"
#include "platform/desktop/media/Mp4Writer.h"

#include <QDir>
#include <QFile>

#include <atomic>

namespace Platform {
namespace {

/// Each is megabytes large, so an encoder that falls further behind loses frames.
constexpr int kMostWaitingFrames = 60;
/// A video is written under its name with this added, and takes its own name only once it is whole.
constexpr const char* kUnfinished = ".part";

/// A video file as the encoder's thread writes it. After a failure it takes nothing more.
class VideoFile
{
public:
    VideoFile(QString path, const VideoFormat& format)
        : _path(std::move(path)), _unfinished(_path + kUnfinished), _format(format)
    {
    }

    void Write(const QImage& frame, qint64 number)
    {
        Attempt([&] {
            if (!_writer)
                _writer.emplace(_unfinished, _format);
            _writer->Write(frame, number);
        });
    }

    /// The path, or nothing when the file is not whole.
    QString Finish()
    {
        if (!_writer)
            return {};
        Attempt([&] {
            _writer->Finish();
            _writer.reset();
            // A video of the same second was shared before, and has been taken.
            QFile::remove(_path);
            if (QFile whole(_unfinished); !whole.rename(_path))
                throw std::runtime_error(whole.errorString().toStdString());
        });
        return _failed ? QString() : _path;
    }

    std::atomic<int> waitingFrames = 0;

private:
    void Attempt(const std::function<void()>& step)
    {
        try {
            if (!_failed)
                step();
        } catch (const std::runtime_error& error) {
            Engine::Console::Error(Engine::Format("Cannot record {0}: {1}", _path, error.what()));
            _failed = true;
            _writer.reset();
            QFile::remove(_unfinished);
        }
    }

    QString _path;
    QString _unfinished;
    VideoFormat _format;
    std::optional<Mp4Writer> _writer;
    bool _failed = false;
};

class Recording : public IVideoRecording
{
public:
    Recording(QThreadPool& thread, std::shared_ptr<VideoFile> file, std::function<void(const QString&)> done)
        : _thread(thread), _file(std::move(file)),
          _done(Engine::OnMainThread(
              [done = std::move(done)](const QString& path, const Engine::PendingWork&) { done(path); }))
    {
    }
    Q_DISABLE_COPY_MOVE(Recording)

    ~Recording() override
    {
        _thread.start(
            [file = _file, done = _done, pending = Engine::PendingWork()] { done(file->Finish(), pending); });
    }

    void AddFrame(QImage frame, qint64 number) override
    {
        if (_file->waitingFrames >= kMostWaitingFrames)
            return;
        ++_file->waitingFrames;
        _thread.start([file = _file, frame = std::move(frame), number, pending = Engine::PendingWork()] {
            file->Write(frame, number);
            --file->waitingFrames;
        });
    }

private:
    QThreadPool& _thread;
    std::shared_ptr<VideoFile> _file;
    std::function<void(const QString&, const Engine::PendingWork&)> _done;
};

/// What a recording cut short by the game's end left, on the encoder's thread, after the videos before.
void RemoveUnfinished(const QString& folder)
{
    const QDir videos(folder);
    for (const QString& name : videos.entryList({QString("*.mp4") + kUnfinished}, QDir::Files))
        QFile::remove(videos.filePath(name));
}

} // namespace

std::unique_ptr<IVideoRecording> DesktopVideoRecorder::Open(const VideoFormat& format,
                                                            std::function<void(const QString&)> done)
{
    const QString folder = Engine::App::DataFolder();
    _encoderThread.start([folder, pending = Engine::PendingWork()] { RemoveUnfinished(folder); });
    const QString path = Engine::Format("{0}/{1}_{2}.mp4", folder, Engine::App::ProductName(),
                                        Engine::Time::LocalNow().toString("yyyy_MM_dd_HH_mm_ss"));
    return std::make_unique<Recording>(_encoderThread, std::make_shared<VideoFile>(path, format),
                                       std::move(done));
}

} // namespace Platform
