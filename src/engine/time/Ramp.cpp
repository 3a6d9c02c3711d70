/*
 * Recomputes the ramp's value each frame from real time and signals its progress and its end.
 */
#include "engine/time/Ramp.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

void Ramp::start()
{
    _startedAt = Time::RealNow();
    _value = 0;
    _running = true;
    emit valueChanged();
}

void Ramp::OnFrame()
{
    if (!_running)
        return;
    _value = _seconds > 0 ? std::min(1.0, (Time::RealNow() - _startedAt) / _seconds) : 1.0;
    // Set before valueChanged, which announces running as well.
    _running = _value < 1;
    emit valueChanged();
    if (!_running)
        emit finished();
}

} // namespace Engine
