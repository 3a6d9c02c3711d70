#pragma once

#include "engine/scene/Behaviour.h"

namespace Tessaly::Stitch::UI {

/// Takes a panel to a scale and back, in `seconds` each way, and then calls `done`.
inline Engine::TaskHandle Bounce(Engine::Behaviour& owner, QQuickItem* panel, double scale, double seconds,
                                 std::function<void()> done)
{
    const auto apply = [panel, scale](double progress) {
        const double depth =
            QEasingCurve(QEasingCurve::OutCubic).valueForProgress(1 - std::abs(2 * progress - 1));
        panel->setScale(std::lerp(1.0, scale, depth));
    };
    return owner.StartTween(2 * seconds, QEasingCurve::Linear, apply, std::move(done));
}

} // namespace Tessaly::Stitch::UI
