#pragma once

namespace Tessaly::Components {

/// Takes a frame's time off a running timer; true in the one frame in which it runs out.
inline bool CountDown(double& secondsLeft, double delta)
{
    if (secondsLeft <= 0)
        return false;
    secondsLeft -= delta;
    return secondsLeft <= 0;
}

} // namespace Tessaly::Components
