/*
 * Holds the colour of a stitch effect, brightened when it is dark, and hands an end action to the
 * template's AnimationEnd.
 */
#include "game/field/DrawEffect.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr float kDark = 0.7F;
constexpr float kBrightening = 8.5F;
constexpr float kBrighteningPower = 12;

} // namespace

void DrawEffect::SetColor(const QColor& color)
{
    _color = color;
    const float darkness = 1 - (color.redF() + color.greenF() + color.blueF()) / 3;
    if (darkness > kDark) {
        // The high power keeps the change small near the threshold. Grey 0.2 has darkness 0.8,
        // which gives a factor of about 1.58 and a channel of about 0.32.
        const float factor = 1 + kBrightening * std::pow(darkness, kBrighteningPower);
        const auto brighten = [factor](float channel) { return std::min(channel * factor, 1.0F); };
        _color.setRgbF(brighten(color.redF()), brighten(color.greenF()), brighten(color.blueF()));
    }
    emit changed();
}

void DrawEffect::SetEndAction(std::function<void()> action)
{
    if (_animationEnd)
        _animationEnd->EndAction = std::move(action);
}

} // namespace Tessaly::Stitch::UI
