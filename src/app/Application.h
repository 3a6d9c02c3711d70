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
    /// The built-in backend keeps a good copy of its database once the launch is done and as the run ends.
    explicit Application(const Options& options);

    /// Makes the managers that last for the whole run; they take the game through its launch. When the
    /// built-in backend found its database damaged, a window says what took its place.
    void Launch();
    /// Launches once the window has drawn its first frame, or after a second without one. A window's first
    /// frame holds up the main thread until it is on screen; drawn while the window is still empty, it is
    /// quick, and the splash's own first frame, which takes the renderer a few hundredths of a second, is
    /// then drawn while the launch goes on.
    void LaunchOnceShown();

private:
    /// Keeps a good copy of the built-in backend's database when the run ends: after the stage, and so
    /// every request of the game, has gone, and before the backend stops.
    struct CopyAtQuit
    {
        std::optional<Server::LocalBackend>& backend;
        ~CopyAtQuit();
    };

    std::optional<Server::LocalBackend> _backend;
    CopyAtQuit _copyAtQuit{_backend};
    Engine::Stage _stage;
    bool _launched = false;
};
