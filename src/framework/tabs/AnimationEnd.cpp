#include "framework/tabs/AnimationEnd.h"

void AnimationEnd::OnFrame()
{
    if (EndAction && _normalizedTime >= 1)
        std::exchange(EndAction, {})();
}

void AnimationEnd::OnDeactivated()
{
    // An animation that was cut short loses its action.
    const auto action = std::exchange(EndAction, {});
    if (action && _normalizedTime >= 1)
        action();
}
