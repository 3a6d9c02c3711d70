#pragma once

#include "Program.h"

#include <QStringList>
#include <QTemporaryDir>

namespace Bench {

/// A data folder in which a new player has launched the game once and left the tutorial for the lobby, so
/// that the next run is a second run, which opens in the lobby.
class Player
{
public:
    Player();

    bool Ready() const { return _ready; }
    QStringList Arguments() const { return {"--data-dir", _folder.path(), "--size", "540x960"}; }

private:
    QTemporaryDir _folder;
    bool _ready = false;
};

/// Whether the game, started on a player's folder, came to the lobby.
bool ReachedLobby(Program& game);
/// Each asks the probe and tells whether the game got there.
bool Opened(Program& game);
bool Left(Program& game);

} // namespace Bench
