// How soon the game starts again, what it holds in memory and what it costs at rest, each against a bare Qt
// Quick window. Both run as programs of their own, as a player starts them.
#include "Player.h"
#include "Program.h"
#include "Timing.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

using Bench::Left;
using Bench::Opened;
using Bench::Player;
using Bench::Program;
using Bench::ReachedLobby;

/// The launch waits this long on purpose: 0.1 s before the login, and 1 s for the configuration that the
/// backend sends after it.
constexpr double kLaunchWaitMilliseconds = 1100;
/// A first launch may take what a second one does, three bare windows, and five more for compiling every
/// shader of the game from nothing: the profile puts that at about 1 s, where the bare window compiles only a
/// few.
constexpr double kFirstLaunchRatio = 8;
constexpr int kLaunches = 5;
/// Long enough for what eases in after a screen has opened.
constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 5;

bool Shown(Program& window)
{
    return window.WaitFor({"shown"}).has_value();
}

Bench::Result Failure(const std::string& what, const Program& program)
{
    return {.failure = what + ": " + program.Errors().toStdString()};
}

/// The bare window's figure is the floor; it is not a number when the window did not show.
Bench::Result Against(double figure, double floor)
{
    return {figure, floor, std::isnan(floor) ? "the bare window did not show" : ""};
}

Bench::Result MeasureLaunch()
{
    const Player player;
    if (!player.Ready())
        return {.failure = "the first run did not end"};
    bool allReached = true;
    const auto launch = [&] {
        Program game(Program::Game(), player.Arguments());
        const auto said = game.WaitFor({"launched", "lobby"});
        allReached = allReached && said && said->line == "lobby";
        return said ? said->milliseconds : qInf();
    };
    const auto bare = [&] {
        Program window(Program::BareWindow());
        const auto said = window.WaitFor({"shown"});
        allReached = allReached && said;
        return said ? said->milliseconds : qInf();
    };
    Bench::Result result = Bench::BestOf(kLaunches, launch, bare);
    if (!allReached)
        result.failure = "a run did not come to its lobby or window";
    return result;
}

/// A new player's very first launch: no data folder and no compiled shaders, to the tutorial's board, once
/// its window has been closed as soon as it showed. The floor is the bare window's start with no compiled
/// shaders.
Bench::Result MeasureFirstLaunch()
{
    bool allReached = true;
    const auto launch = [&] {
        const QTemporaryDir folder;
        Program game(Program::Game(), {"--data-dir", folder.path(), "--size", "540x960"},
                     Program::Cache::Empty);
        const auto launched = game.WaitFor({"launched", "lobby"});
        if (launched)
            game.Send("play");
        const auto said = launched ? game.WaitFor({"board"}) : std::nullopt;
        allReached = allReached && said;
        return said ? said->milliseconds : qInf();
    };
    const auto bare = [&] {
        Program window(Program::BareWindow(), {}, Program::Cache::Empty);
        const auto said = window.WaitFor({"shown"});
        allReached = allReached && said;
        return said ? said->milliseconds : qInf();
    };
    Bench::Result result = Bench::BestOf(kLaunches, launch, bare);
    if (!allReached)
        result.failure = "a run did not come to the tutorial's board or its window";
    return result;
}

double BareWindowMegabytes()
{
    Program window(Program::BareWindow());
    if (!Shown(window))
        return qQNaN();
    Bench::Rest(kSettleSeconds);
    return window.ResidentMegabytes();
}

Bench::Result MeasureMemory()
{
    const Player player;
    Program game(Program::Game(), player.Arguments());
    if (!player.Ready() || !ReachedLobby(game) || !Opened(game))
        return Failure("the pattern did not open", game);
    Bench::Rest(kSettleSeconds);
    const double figure = game.ResidentMegabytes();
    game.Quit();
    return Against(figure, BareWindowMegabytes());
}

double BareWindowCpu()
{
    Program window(Program::BareWindow());
    if (!Shown(window))
        return qQNaN();
    Bench::Rest(kSettleSeconds);
    return window.CpuPercentOver(kIdleSeconds);
}

Bench::Result MeasureIdleLobby()
{
    const Player player;
    Program game(Program::Game(), player.Arguments());
    if (!player.Ready() || !ReachedLobby(game))
        return Failure("the lobby did not open", game);
    Bench::Rest(kSettleSeconds);
    const double figure = game.CpuPercentOver(kIdleSeconds);
    game.Quit();
    return Against(figure, BareWindowCpu());
}

Bench::Result MeasureIdleBoard()
{
    const Player player;
    Program game(Program::Game(), player.Arguments());
    if (!player.Ready() || !ReachedLobby(game) || !Opened(game))
        return Failure("the pattern did not open", game);
    Bench::Rest(kSettleSeconds);
    const double figure = game.CpuPercentOver(kIdleSeconds);
    game.Quit();
    return Against(figure, BareWindowCpu());
}

const bool registered =
    Bench::Register({.name = "Launch/SecondRun",
                     .unit = "ms",
                     .floor = "a bare Qt Quick window's start",
                     .target = {Bench::Target::RatioAtMost, 3, kLaunchWaitMilliseconds},
                     .measure = MeasureLaunch}) &&
    Bench::Register({.name = "Launch/FirstRun",
                     .unit = "ms",
                     .floor = "a bare Qt Quick window's start, with no compiled shaders",
                     .target = {Bench::Target::RatioAtMost, kFirstLaunchRatio, kLaunchWaitMilliseconds},
                     .measure = MeasureFirstLaunch}) &&
    Bench::Register({.name = "Memory/Open200x200",
                     .unit = "MB",
                     .floor = "a bare Qt Quick window",
                     .target = {Bench::Target::RatioAtMost, 2},
                     .measure = MeasureMemory}) &&
    Bench::Register({.name = "Idle/Lobby",
                     .unit = "%",
                     .floor = "a bare Qt Quick window at rest, in % of a core",
                     .target = {Bench::Target::FigureAtMost, 5},
                     .measure = MeasureIdleLobby}) &&
    Bench::Register({.name = "Idle/Board200x200",
                     .unit = "%",
                     .floor = "a bare Qt Quick window at rest, in % of a core",
                     .target = {Bench::Target::FigureAtMost, 5},
                     .measure = MeasureIdleBoard});

} // namespace
