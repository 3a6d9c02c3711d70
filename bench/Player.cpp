/*
 * Drives the game's probe by commands and answering lines: the constructor uses up the first
 * launch of a fresh folder, and the helpers wait for the line that confirms a step.
 */
#include "Player.h"

namespace Bench {

Player::Player()
{
    Program game(Program::Game(), Arguments());
    _ready = game.WaitFor({"launched", "lobby"}) && Left(game) && game.Quit();
}

bool ReachedLobby(Program& game)
{
    // Listening for both lines lets a run that says "launched" fail at once instead of after the
    // timeout.
    const auto said = game.WaitFor({"launched", "lobby"});
    return said && said->line == "lobby";
}

bool Opened(Program& game)
{
    game.Send("open");
    return game.WaitFor({"board"}).has_value();
}

bool Left(Program& game)
{
    game.Send("leave");
    return game.WaitFor({"lobby"}).has_value();
}

} // namespace Bench
