/*
 * Keeps the state of one palette button, tells its bindings about real changes, and flies a new
 * shield in from where it was won to its place on the button.
 */
#include "game/field/PaletteColor.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr double kFlightSeconds = 2;
constexpr double kFlightStartScale = 1.5;
// A tenth of what is left in each of 60 frames a second, whatever the real frame rate.
constexpr double kKeptPerFrame = 0.9;
constexpr double kFlightFrames = 60 * kFlightSeconds;

} // namespace

void PaletteColor::SetColor(int number, const QColor& color, std::function<void()> onClick)
{
    _number = number;
    _color = color;
    _onClick = std::move(onClick);
    emit changed();
}

void PaletteColor::OnClick()
{
    if (_onClick)
        _onClick();
}

void PaletteColor::Selected(bool state, bool instant)
{
    Change(_selected, state, instant);
}

void PaletteColor::ColorDone(bool state, bool instant)
{
    Change(_done, state, instant);
}

void PaletteColor::Protected(bool state, const QQuickItem* origin)
{
    // Tested before Change sets the flag, so a shield that is already there does not fly again.
    if (origin && state && !_shielded) {
        const QPointF start = mapFromItem(origin, origin->boundingRect().center()) - boundingRect().center();
        const auto fly = [this, start](double t) {
            // At t = 0.05 six frames have passed and 0.9^6, about 0.53, of the way is left, with a
            // scale near 1.27. The power never reaches zero, so the end is set outright.
            const double left = t < 1 ? std::pow(kKeptPerFrame, t * kFlightFrames) : 0;
            _shieldOffset = start * left;
            _shieldScale = std::lerp(1.0, kFlightStartScale, left);
            emit shieldMoved();
        };
        // Puts the shield at its origin before Change shows it; otherwise it could appear at home
        // first.
        fly(0);
        StartTween(kFlightSeconds, QEasingCurve::Linear, fly);
    }
    Change(_shielded, state, _instant);
}

void PaletteColor::Change(bool& flag, bool state, bool instant)
{
    // Announced before the flag, so that bindings woken by changed already know whether to
    // animate.
    if (std::exchange(_instant, instant) != instant)
        emit instantChanged();
    if (std::exchange(flag, state) != state)
        emit changed();
}

} // namespace Tessaly::Stitch::UI
