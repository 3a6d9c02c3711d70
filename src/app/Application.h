#pragma once

#include "engine/scene/Stage.h"

struct Options;

/// One run of the game: the stage, the platform's services and, once launched, everything on them.
class Application
{
public:
    explicit Application(const Options& options);

    /// Makes the managers that last for the whole run; they take the game through its launch.
    void Launch();

private:
    Engine::Stage _stage;
};
