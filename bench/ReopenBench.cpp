// What a long session of opening and leaving a pattern leaves in memory, against what its first opening
// holds. The game runs as a program of its own, as a player starts it.
#include "Player.h"
#include "Program.h"
#include "Row.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using Bench::Left;
using Bench::Opened;
using Bench::Player;
using Bench::Program;

/// Long enough for what eases in after a screen has opened.
constexpr double kSettleSeconds = 3;
constexpr double kMegabyte = 1024.0 * 1024.0;

/// The figure after the first opening of a 200x200 pattern and after the last of that many, each taken on the
/// board once it has settled.
Bench::Result AfterOpenings(int openings, const QStringList& preloaded,
                            const std::function<double(Program&)>& figure)
{
    const Player player;
    Program game(Program::Game(), player.Arguments(), Program::Cache::Shared, preloaded);
    const auto said = game.WaitFor({"launched", "lobby"});
    if (!player.Ready() || !said || said->line != "lobby" || !Opened(game))
        return {.failure = "the pattern did not open: " + game.Errors().toStdString()};
    Bench::Rest(kSettleSeconds);
    const double first = figure(game);
    for (int opening = 1; opening < openings; ++opening) {
        if (!Left(game) || !Opened(game))
            return {.failure = "the pattern did not open again: " + game.Errors().toStdString()};
    }
    Bench::Rest(kSettleSeconds);
    return {.figure = figure(game), .floor = first};
}

/// The game's own heap: the bytes of the live blocks that every thread of the game has allocated but Qt's
/// render thread and the GL driver's threads, which the preloaded counter tells by their names, counted once
/// QML's garbage has been collected. What those threads hold is the renderer's batches, the driver's storage
/// and its compiled shaders, which the RSS row covers.
Bench::Result MeasureOwnHeap()
{
    return AfterOpenings(50, {Program::HeapCounter()},
                         [](Program& game) { return game.Ask("ownheap") / kMegabyte; });
}

Bench::Result MeasureReopening()
{
    return AfterOpenings(100, {}, [](const Program& game) { return game.ResidentMegabytes(); });
}

const bool registered = Bench::Register({.name = "Memory/OwnHeap50",
                                         .unit = "MB",
                                         .floor = "its own heap at the pattern's first open",
                                         .target = {Bench::Target::RatioAtMost, 1, 1},
                                         .measure = MeasureOwnHeap}) &&
                        Bench::Register({.name = "Memory/Reopen100",
                                         .unit = "MB",
                                         .floor = "the pattern's first open",
                                         .target = {Bench::Target::RatioAtMost, 1.15},
                                         .measure = MeasureReopening});

} // namespace
