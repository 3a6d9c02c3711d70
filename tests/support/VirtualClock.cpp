/*
 * Drives Qt's animations and the engine's calendar from one count of seconds, which moves only
 * when Advance is called.
 */
#include "support/VirtualClock.h"

#include "engine/time/Time.h"

namespace {

qint64 Milliseconds(double seconds)
{
    return qRound64(seconds * 1000);
}

} // namespace

// Today, because files carry the real date; mid-morning, so that no test runs over midnight.
VirtualClock::VirtualClock()
    : _calendarMilliseconds(
          QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch())
{
    install();
    Engine::Time::SetCalendar(
        [this] { return QDateTime::fromMSecsSinceEpoch(_calendarMilliseconds, Qt::UTC); });
}

VirtualClock::~VirtualClock()
{
    Engine::Time::SetCalendar({});
}

void VirtualClock::Advance(double seconds)
{
    // Rounds the totals and not the step, so that errors do not add up: from zero, three frames of
    // 1/60 s add 17, 16 and 17 ms, which is 50 and not 51.
    _calendarMilliseconds += Milliseconds(_seconds + seconds) - Milliseconds(_seconds);
    _seconds += seconds;
    if (isRunning())
        advance();
}

qint64 VirtualClock::elapsed() const
{
    return Milliseconds(_seconds - _animationsStartedAt);
}

void VirtualClock::start()
{
    _animationsStartedAt = _seconds;
    QAnimationDriver::start();
}
