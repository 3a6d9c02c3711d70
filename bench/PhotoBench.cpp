// How fast a photo comes in and a video goes out.
#include "Timing.h"
#include "engine/core/Files.h"
#include "game/completion/HistoryAnimation.h"
#include "lobby/import/ImportView.h"
#include "platform/Services.h"
#include "support/BoardPlayer.h"
#include "support/MediaFakes.h"
#include "support/VideoFile.h"

#include <QRandomGenerator>

#include <thread>

namespace {

using Bench::Clock;

/// Twelve megapixels of soft shapes and grain, which compress about as a photo does.
QImage Photo()
{
    // The fixed seed makes the same photo on each run, so that figures can be compared.
    QRandomGenerator random(1);
    QImage shapes(189, 252, QImage::Format_RGB32);
    random.fillRange(reinterpret_cast<quint32*>(shapes.bits()), shapes.width() * shapes.height());
    // Sixteen times the small picture on both sides, 189 * 16 = 3024 and 252 * 16 = 4032; the
    // smooth scaling turns its random pixels into soft shapes.
    QImage photo = shapes.scaled(3024, 4032, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The mask lets the grain touch the low three bits of red, green and blue, a change of at most
    // 7 per channel, and leaves the top byte as it is.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(photo.bits()), photo.width() * photo.height()))
        pixel ^= random.generate() & 0x070707;
    return photo;
}

Bench::Result MeasurePickToPreview()
{
    GameDriver game;
    game.Open();
    Platform::Provide<Platform::ICamera, FakeCamera>();
    const QString path = Platform::Provide<Platform::IGallery, FakeGallery>().nextPick =
        game.options.dataFolder + "/photo.jpg";
    if (!Engine::Files::Write(path, PhoneJpeg(Photo())))
        return {.failure = "the photo could not be written"};
    auto* window = game.Make<Tessaly::UI::Stitch::ImportView>("Import {}");

    bool shown = true;
    // The reset stays off the clock. It has to leave no preview behind, or the wait below would
    // end at once on the picture of the round before.
    const auto pick = [&] {
        window->OnRetakeImage();
        return Bench::Milliseconds(Clock::Wall, [&] {
            window->OnImport();
            // One failed round keeps this false for good, and &= still runs the wait in the later
            // rounds.
            shown &= game.AdvanceUntil([window] { return window->Preview() != nullptr; });
            // Within the clock, so that the time lasts until the preview is drawn, not just
            // loaded.
            game.Screenshot();
        });
    };
    // Reads and decodes the same file, then drops the picture: work that showing the photo cannot
    // do without.
    const auto decode = [&] { return Bench::Milliseconds(Clock::Wall, [&] { QImage().load(path); }); };
    Bench::Result result = Bench::BestOf(7, pick, decode);
    if (!shown)
        result.failure = "the photo was not shown";
    return result;
}

/// The game runs by the wall clock, so a frame that takes too long is missing from the video.
Bench::Result MeasureRecording()
{
    constexpr double kFullFrameRate = 30;
    constexpr int kMostFrames = 3600;
    GameDriver game;
    game.Open();
    game.Make("Congrats {}");
    auto* replay = game.Find<Tessaly::Stitch::UI::HistoryAnimation>("replay");
    replay->StartHistoryAnimation({}, BoardPlayer::Stripes({200, 200}, 32, 3), {});
    game.Press("skipButton");
    game.Advance(5);
    game.Press("shareButton");
    game.Press("videoButton");

    game.waitsForPendingWork = false;
    const auto period = std::chrono::microseconds(qRound(GameDriver::kFrame * 1e6));
    auto last = std::chrono::steady_clock::now();
    // The limit ends the loop when the share sheet never appears.
    for (int frame = 0; frame < kMostFrames && !game.Find("ShareSheet"); ++frame) {
        // Returns at once when the last frame overran, and the step below then gets the real time
        // that passed: after a frame of 50 ms the game moves on by 0.05 s, not by one period.
        std::this_thread::sleep_until(last + period);
        const auto now = std::chrono::steady_clock::now();
        game.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }

    const VideoFile video =
        VideoFile::Decode(game.options.dataFolder + '/' + game.TextOf("ShareSheet/fileNames"));
    if (video.lastFrame.size() != QSize(1024, 1024))
        return {.failure = "no video was made"};
    // 290 frames in 10 seconds make 29 fps, which just meets the target; the floor of 30 appears
    // in the report but does not decide.
    return {.figure = video.frameCount / video.seconds, .floor = kFullFrameRate};
}

const bool pickToPreview = Bench::Register({.name = "Import/PickToPreview12MP",
                                            .unit = "ms",
                                            .floor = "decoding the file",
                                            .target = {Bench::Target::RatioAtMost, 1.5},
                                            .measure = MeasurePickToPreview});
const bool recording = Bench::Register({.name = "Capture/Record200x200",
                                        .unit = "fps",
                                        .floor = "the video's frame rate",
                                        .target = {Bench::Target::FigureAtLeast, 29},
                                        .measure = MeasureRecording});

} // namespace
