#pragma once

#include "engine/scene/Stage.h"
#include "server/LocalBackend.h"

#include <optional>

struct Options;

/// One run of the game: the stage, the platform's services and, once launched, everything on them.
class Application
{
public:
    /// Throws std::runtime_error, with a message for the user, when the built-in backend cannot start.
    explicit Application(const Options& options);

    /// Makes the managers that last for the whole run; they take the game through its launch.
    void Launch();
    /// Launches once the window has drawn its first frame, or after a second without one. A window's first
    /// frame holds up the main thread until it is on screen; drawn while the window is still empty, it is
    /// quick, and the splash's own first frame, which takes the renderer a few hundredths of a second, is
    /// then drawn while the launch goes on.
    void LaunchOnceShown();

private:
    std::optional<Server::LocalBackend> _backend;
    Engine::Stage _stage;
    bool _launched = false;
};
