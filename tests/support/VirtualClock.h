#pragma once

#include <QAnimationDriver>
#include <QDateTime>

#include <atomic>

/// Time that passes only when it is told to: the calendar, and the clock of QML's animations and timers.
class VirtualClock : private QAnimationDriver
{
public:
    VirtualClock();
    ~VirtualClock() override;

    void Advance(double seconds);
    /// Moves the calendar alone, as while the app is in the background or not running.
    void MoveCalendar(qint64 seconds) { _calendarMilliseconds += seconds * 1000; }

private:
    qint64 elapsed() const override;
    void start() override;

    double _seconds = 0;
    double _animationsStartedAt = 0;
    std::atomic<qint64> _calendarMilliseconds;
};
