#pragma once

#include <mutex>

class QQuickWindow;

namespace Engine {

/// Lets one thread at a time draw through the graphics driver. The software rasteriser crashes when two
/// threads draw at once, as the window's render thread and an off-screen canvas on the main thread would.
class DriverTurns
{
public:
    using Turn = std::unique_lock<std::recursive_timed_mutex>;

    /// Each frame of the window holds the driver from its start to its end, on the thread that draws it.
    static void TakeEachFrameOf(QQuickWindow& window);
    /// Waits for the window's frame to end. The turn does not own the driver when a frame has held it for
    /// longer than a frame ever takes, which happens only when one was lost on its way.
    static Turn Take();
};

} // namespace Engine
