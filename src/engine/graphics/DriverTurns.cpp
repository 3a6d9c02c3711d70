/*
 * Serialises drawing with one mutex, which the window's frame signals lock and unlock and which
 * Take waits for with a time limit.
 */
#include "engine/graphics/DriverTurns.h"

#include <QQuickWindow>

#include <chrono>

namespace Engine {
namespace {

constexpr auto kLongestFrame = std::chrono::seconds(2);

// Recursive, so a thread that holds it for a frame can still take a turn.
std::recursive_timed_mutex driver;
/// Whether the thread holds the driver for a frame, which may end without saying so.
thread_local bool heldForFrame = false;

} // namespace

void DriverTurns::TakeEachFrameOf(QQuickWindow& window)
{
    // Both connections are direct, so the lock is taken and released on the thread that emits the
    // signals, as a mutex demands.
    QObject::connect(
        &window, &QQuickWindow::beforeFrameBegin, &window,
        [] {
            if (!std::exchange(heldForFrame, true))
                driver.lock();
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterFrameEnd, &window,
        [] {
            if (std::exchange(heldForFrame, false))
                driver.unlock();
        },
        Qt::DirectConnection);
}

DriverTurns::Turn DriverTurns::Take()
{
    Turn turn(driver, std::defer_lock);
    static_cast<void>(turn.try_lock_for(kLongestFrame));
    return turn;
}

} // namespace Engine
