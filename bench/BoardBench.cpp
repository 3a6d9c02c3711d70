// How smoothly the largest board pans and zooms.
#include "Timing.h"
#include "engine/scene/Stage.h"
#include "support/BoardPlayer.h"

#include <QQuickWindow>

#include <thread>

namespace {

using Bench::Clock;

constexpr int kFrames = 240;

/// The frames a second that reach the screen when the window is paced as the game paces it.
double FrameRate(const std::function<void(double progress)>& play)
{
    QQuickWindow* window = Engine::Stage::Instance().Window();
    int shown = 0;
    // Declared after the counter, so it is destroyed first; its end cuts the connection, and no
    // later swap can reach the counter through a dangling reference.
    const QObject whileMeasuring;
    QObject::connect(window, &QQuickWindow::frameSwapped, &whileMeasuring, [&] { ++shown; });

    const auto period = std::chrono::microseconds(qRound(GameDriver::kFrame * 1e6));
    const double milliseconds = Bench::Milliseconds(Clock::Wall, [&] {
        auto due = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            play(static_cast<double>(frame) / kFrames);
            // Past the driver's filter, which keeps the window from drawing.
            QEvent draw(QEvent::UpdateRequest);
            static_cast<QObject*>(window)->event(&draw);
            // A late frame moves the schedule on to the present instead of leaving a debt.
            // Otherwise the frames after a slow one would come without a pause and make up for it,
            // and the stall would vanish from the rate.
            due = std::max(due + period, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(due);
        }
    });
    return shown * 1e3 / milliseconds;
}

double MovingRectangle()
{
    GameDriver game;
    game.Open();
    QQuickItem* rectangle = game.Make("Rectangle { width: 100; height: 100; color: 'teal' }");
    game.Screenshot();
    return FrameRate([&](double progress) {
        // Starts at 1 because a new item already stands at 0: the first frame too then has a
        // change to draw.
        rectangle->setX(1 + 400 * progress);
        game.Step();
    });
}

/// Two fingers circle while they spread from the whole picture to the largest cells and close again.
Bench::Result MeasurePanAndZoom()
{
    // The driver of the floor's run is gone before the one below is made.
    Bench::Result result{.floor = MovingRectangle()};

    GameDriver game;
    game.Open();
    BoardPlayer player(game);
    const PatternDataPtr data = BoardPlayer::Stripes({300, 300}, 64, 3);
    const auto progress = std::make_shared<ProgressData>(data->Width, data->Height);
    for (int id = 0; id < std::ssize(data->Pixels); id += 2)
        progress->pixels[id] = data->Pixels[id];
    player.Start(data, {}, progress);
    game.Press("minimapButton");
    game.Press("zoomOutButton");
    player.WaitForRest();
    game.Screenshot();

    const auto limits = player.Board().Camera().Limits();
    const QPointF centre = GameDriver::CentreOf(player.Board().Area());
    const auto fingers = [&](QPointF middle, double spread) {
        game.Touch({middle - QPointF(spread, 0), middle + QPointF(spread, 0)});
    };
    constexpr double kClosed = 8;
    // This touch, before the clock starts, sets the spread that the later ones are compared with.
    fingers(centre, kClosed);
    double largest = 0;
    result.figure = FrameRate([&](double share) {
        const QPointF circling = QLineF::fromPolar(90, 3 * 360 * share).p2();
        // The exponent climbs from 0.05 to 1.05 halfway and falls back, which changes the spread
        // by a steady factor per frame. The extra 0.05 carries the fingers past the full range:
        // with limits 1 and 16 the widest spread is 8 * 16^1.05, about 147, where 8 * 16 = 128
        // would just span it.
        fingers(centre + circling,
                kClosed * std::pow(limits.max / limits.min, 1.05 - std::abs(2 * share - 1)));
        largest = std::max(largest, player.Board().Camera().Scale());
    });
    // A board that stands still is cheap to draw, so a gesture without effect must not pass as a
    // good rate.
    if (largest < limits.max)
        result.failure = "the board did not zoom in";
    return result;
}

const bool panAndZoom = Bench::Register({.name = "Board/PanZoom300x300",
                                         .unit = "fps",
                                         .floor = "a window that moves one rectangle",
                                         .target = {Bench::Target::RatioAtLeast, 0.9},
                                         .measure = MeasurePanAndZoom});

} // namespace
