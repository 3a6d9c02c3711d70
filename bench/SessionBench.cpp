// What a stroke costs with its saves, and how soon a large pattern opens.
#include "Timing.h"
#include "engine/scene/Template.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"

#include <chrono>
#include <thread>

namespace {

using Bench::Clock;
using Tessaly::Stitch::StitchController;
using Tessaly::Stitch::UI::MenuController;

constexpr int kPatternId = 1;
constexpr int kSide = 200;
constexpr int kColors = 32;
// Rows 0 to 99 start out stitched and the stroke runs in rows 170 to 199, so the two never
// overlap.
constexpr int kStitchedRows = kSide / 2;
/// The rows at the top, all of the first colour and empty, in which the stroke runs.
constexpr int kStrokeRows = 30;

template <class T>
void Store(const T& record, const QString& file)
{
    WorkFileWork::WriteFile(record, WorkFileWork::PatternFolder(kPatternId), file);
}

/// Starts a run on the lobby scene, with one half-done pattern on disk and nothing of it in memory.
MenuController& OpenLobby(GameDriver& game)
{
    game.Open();
    CategoryAlbumStructure catalogue;
    catalogue.albums.emplace_back().PatternsId = {kPatternId};
    WorkFileWork::WriteFile(catalogue, "PatternsData", "Structure");

    PatternMeta meta(kPatternId, {}, kSide, kSide, kColors, false);
    meta.PatternState = PatternStates::InProgress;
    const PatternDataPtr data = BoardPlayer::Stripes({kSide, kSide}, kColors);
    // Pixels run row by row and the top rows come last, so this sets the final 30 * 200 = 6000 of
    // 40000 entries to the first colour.
    std::fill_n(data->Pixels.rbegin(), kStrokeRows * kSide, 0);
    ProgressData progress(kSide, kSide);
    // Progress equal to the pattern's own colours is what makes these rows count as done; the rest
    // stays as the constructor left it.
    std::copy_n(data->Pixels.begin(), kStitchedRows * kSide, progress.pixels.begin());
    Store(meta, "Meta");
    Store(*data, "Data");
    Store(progress, "Progress");
    Store(PatternHistory(kSide, kSide), "History");

    auto* menu = game.Make<MenuController>("MenuScene {}");
    emit menu->OnLogin();
    game.Advance(1);
    // Waited for here, so that loading the game screen's template falls outside what the callers
    // time.
    while (Engine::Template::Find("GamePlay").IsLoading())
        game.Step();
    return *menu;
}

/// Lasts at least a frame of real time, so that the other threads get as far as they would in play.
void InRealTime(const std::function<void()>& frame)
{
    // The deadline is taken before the work, so the work uses up part of the frame; work that
    // overruns it is followed by no sleep.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(GameDriver::kFrame);
    frame();
    std::this_thread::sleep_until(end);
}

// Draws one long zigzag through the empty rows, one touch a frame, and takes the 99th percentile
// of the frames' CPU time. With 28 rows of 19 touches there are 532 samples, so the five slowest
// are passed over.
Bench::Result MeasureStroke()
{
    constexpr int kCellsPerFrame = 10;
    GameDriver game;
    MenuController& menu = OpenLobby(game);
    menu.OpenGame(kPatternId);
    BoardPlayer player(game);
    player.WaitForRest();
    game.Press("fullscreenButton");
    player.WaitForRest();

    const int before = player.Controller().CorrectPixels();
    game.waitsForPendingWork = false;
    std::vector<double> frames;
    // Leaves out the first and last row of the band, so the finger keeps to rows 171 to 198.
    for (int row = 1; row < kStrokeRows - 1; ++row) {
        for (int x = kCellsPerFrame; x < kSide; x += kCellsPerFrame) {
            // Odd rows run from x = 10 to 190 and even rows back from 190 to 10, so the finger
            // moves up or down one cell between rows instead of jumping across the board.
            const QPointF finger = player.PositionOf({row % 2 ? x : kSide - x, kSide - 1 - row});
            InRealTime([&] {
                // Only the touch is inside the measurement; the sleep that fills up the frame is
                // not.
                frames.push_back(Bench::Milliseconds(Clock::ThreadCpu, [&] { game.Touch({finger}); }));
            });
        }
    }
    game.waitsForPendingWork = true;
    game.Touch({});

    // Read before the explicit Save below, so that only a save made during the stroke can satisfy
    // the check.
    const auto saved =
        WorkFileWork::LoadFile<PatternHistory>(WorkFileWork::PatternFolder(kPatternId), "History");
    const int stitched = player.Controller().CorrectPixels() - before;
    // At least half of the 5320 cells passed over must be stitched, and the history on disk may
    // lag behind by fewer than 20 stitches.
    const bool sound =
        stitched > std::ssize(frames) * kCellsPerFrame / 2 && saved && saved->counter > stitched - 20;
    return {Bench::Percentile(frames, 99), Bench::Milliseconds(Clock::ThreadCpu, [&] { menu.Save(); }),
            sound ? "" : "the stroke was not stitched and saved"};
}

/// The first game of a run, which also has to make the game screen.
double OpeningTime(GameDriver& game)
{
    constexpr int kMostFrames = 600;
    MenuController& menu = OpenLobby(game);
    // Instance is tested first, as there may be no controller until the game screen exists.
    const auto takesInput = [] {
        return StitchController::Instance && StitchController::Instance->taskCompleted() &&
               *Tessaly::UI::ZoomAndMove::CanTouch;
    };
    game.waitsForPendingWork = false;
    const double start = Bench::Milliseconds(Clock::Wall);
    // Stays infinite when the board takes no input within kMostFrames, so such a round loses to
    // any that succeeded.
    double end = qInf();
    for (int frame = 0; frame < kMostFrames && !takesInput(); ++frame) {
        InRealTime([&] {
            if (frame == 0)
                menu.OpenGame(kPatternId);
            game.Step();
            // Checked inside the frame, before its sleep, so that the rest of the frame is not
            // added to the time.
            if (takesInput())
                end = Bench::Milliseconds(Clock::Wall);
        });
    }
    // The next round uses the same driver, and its OpenLobby needs the waiting back on.
    game.waitsForPendingWork = true;
    return end - start;
}

// The floor for opening: loads the three large files one after another and drops the results. It
// relies on OpeningTime having run first, which writes them.
double ReadingTime()
{
    return Bench::Milliseconds(Clock::Wall, [] {
        const QString folder = WorkFileWork::PatternFolder(kPatternId);
        WorkFileWork::LoadFile<PatternData>(folder, "Data");
        WorkFileWork::LoadFile<ProgressData>(folder, "Progress");
        WorkFileWork::LoadFile<PatternHistory>(folder, "History");
    });
}

Bench::Result MeasureOpening()
{
    GameDriver game;
    return Bench::BestOf(
        5, [&] { return OpeningTime(game); }, ReadingTime);
}

// Initialising this constant is what registers the rows; the second is registered only if the
// first call returned true.
const bool registered = Bench::Register({.name = "Session/StrokeFrameP99",
                                         .unit = "ms",
                                         .floor = "one save, waited for",
                                         .target = {Bench::Target::FigureAtMost, 8},
                                         .measure = MeasureStroke}) &&
                        Bench::Register({.name = "Session/Open200x200",
                                         .unit = "ms",
                                         .floor = "reading its files",
                                         .target = {Bench::Target::FigureAtMost, 100},
                                         .measure = MeasureOpening});

} // namespace
