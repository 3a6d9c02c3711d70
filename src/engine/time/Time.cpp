/*
 * Keeps the game's clocks, which Advance moves once a frame, and converts between dates and ticks.
 * The calendar is separate from those clocks and comes from the system unless a source has been
 * set.
 */
#include "engine/time/Time.h"

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

// After a stall, game time skips no more than this, so that animations do not jump to their end.
constexpr double kLongestGameFrame = 1.0 / 3;
constexpr qint64 kTicksPerMillisecond = 10'000;
constexpr qint64 kTicksAtUnixEpoch = 621'355'968'000'000'000;

struct Clocks
{
    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    double scale = 1;
    qint64 frame = 0;
};

PerRun<Clocks> clocks;
std::function<QDateTime()> calendar;

} // namespace

double Now()
{
    return clocks->now;
}

double Delta()
{
    return clocks->delta;
}

double RealNow()
{
    return clocks->realNow;
}

double RealDelta()
{
    return clocks->realDelta;
}

qint64 FrameCount()
{
    return clocks->frame;
}

double Scale()
{
    return clocks->scale;
}

void SetScale(double scale)
{
    clocks->scale = scale;
}

QDateTime UtcNow()
{
    return calendar ? calendar() : QDateTime::currentDateTimeUtc();
}

QDateTime LocalNow()
{
    return UtcNow().toLocalTime();
}

qint64 ToTicks(const QDateTime& time)
{
    // Shifts the instant by its UTC offset, so that the milliseconds count the local reading:
    // 14:00 at UTC+2 gives the ticks of 14:00, not of 12:00.
    const qint64 onItsClock = time.addSecs(time.offsetFromUtc()).toMSecsSinceEpoch();
    return kTicksAtUnixEpoch + onItsClock * kTicksPerMillisecond;
}

QDateTime UtcFromTicks(qint64 ticks)
{
    // Integer division drops whatever part of the ticks is below a millisecond.
    return QDateTime::fromMSecsSinceEpoch(
        ticks / kTicksPerMillisecond - kTicksAtUnixEpoch / kTicksPerMillisecond, Qt::UTC);
}

void Advance(double realSeconds)
{
    clocks->realDelta = realSeconds;
    clocks->realNow += realSeconds;
    // The cap comes before the scale: a frame of 1 s at scale 2 moves game time by about 0.67 s,
    // but real time by 1 s.
    clocks->delta = std::min(realSeconds, kLongestGameFrame) * clocks->scale;
    clocks->now += clocks->delta;
    ++clocks->frame;
}

void SetCalendar(std::function<QDateTime()> utcSource)
{
    calendar = std::move(utcSource);
}

} // namespace Engine::Time
