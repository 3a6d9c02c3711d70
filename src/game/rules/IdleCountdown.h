#pragma once

namespace Tessaly::Stitch {

/// Counts down while the player does nothing, and runs out once for each idle period.
class IdleCountdown
{
public:
    /// In seconds, from the next restart on; 0 means never.
    void SetPeriod(double seconds) { _period = seconds; }
    void Restart() { _left = _period; }

    /// True for the frame in which the time runs out.
    bool Tick(double frameSeconds)
    {
        if (_period <= 0 || _left <= 0 || frameSeconds >= kStallSeconds)
            return false;
        _left -= frameSeconds;
        return _left <= 0;
    }

private:
    /// A frame this long is the game standing still, not the player.
    static constexpr double kStallSeconds = 0.1;

    double _period = 0;
    double _left = 0;
};

} // namespace Tessaly::Stitch
