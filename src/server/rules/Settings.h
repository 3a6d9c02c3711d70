// The members of the game's general configuration that the backend's rules follow, with the game's defaults.
#pragma once

namespace Server {

struct Settings
{
    int shareReward = 0;
    int bombPrice = 1000;
    int bombAmount = 10;
    int shieldPrice = 25;
    int unstitchPrice = 100;
    bool showTutorial = false;
};

} // namespace Server
