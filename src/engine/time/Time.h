#pragma once

#include <QDateTime>

#include <functional>

/// The one source of time. Game time follows the time scale, real time does not; both are in seconds
/// since the start and move only between frames.
namespace Engine::Time {

double Now();
double Delta();
double RealNow();
double RealDelta();
qint64 FrameCount();

double Scale();
void SetScale(double scale);

/// The calendar. Safe from any thread.
QDateTime UtcNow();
QDateTime LocalNow();

/// A date and time, read on its own clock, as 100 ns ticks since 1 January of year 1.
qint64 ToTicks(const QDateTime& time);
QDateTime UtcFromTicks(qint64 ticks);

/// Starts the next frame. The frame loop calls it.
void Advance(double realSeconds);
/// Replaces the system's calendar; an empty source restores it. Call it before any thread reads the time.
void SetCalendar(std::function<QDateTime()> utcSource);

} // namespace Engine::Time
