/*
 * Changes the state behind a booster button; every method here ends in changed(), the one signal
 * that all the properties share.
 */
#include "game/boosters/BoosterItem.h"

namespace Tessaly::Stitch::UI {

namespace {

constexpr double kEffectSeconds = 6;

} // namespace

void BoosterItem::SetActive(bool state)
{
    _lit = state;
    emit changed();
}

void BoosterItem::SetAmount(int amount, bool withAnimation)
{
    const bool grew = amount > std::exchange(_bakedAmount, amount);
    if (withAnimation && grew) {
        _amountEffect = true;
        // Another rise within the six seconds restarts the countdown, so the earlier call cannot
        // end the effect early.
        _effectEnd.Stop();
        _effectEnd = CallLater(kEffectSeconds, [this] { EndAnimation(); });
        emit increased();
    }
    emit changed();
}

void BoosterItem::SetInfiniteAmount(bool on)
{
    _infinite = on;
    emit changed();
}

void BoosterItem::EndAnimation()
{
    _amountEffect = false;
    emit changed();
}

} // namespace Tessaly::Stitch::UI
