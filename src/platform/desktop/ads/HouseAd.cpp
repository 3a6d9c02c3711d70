/*
 * Advances an ad's clock frame by frame and reports on closing whether it ran to its end.
 */
#include "platform/desktop/ads/HouseAd.h"

#include "engine/time/Time.h"

#include <cmath>

namespace Platform {
namespace {
constexpr double kRewardedSeconds = 5;
constexpr double kInterstitialSeconds = 1.5;
} // namespace

int HouseAd::SecondsLeft() const
{
    // Rounded up, so 0 means fully played: 4.2 of 5 seconds leaves 1.
    return static_cast<int>(std::ceil(Duration() - _played));
}

void HouseAd::Close()
{
    if (IsLeaving())
        return;
    Engine::Destroy(this);
    emit closed(SecondsLeft() == 0);
}

bool HouseAd::OnBackKey()
{
    Close();
    return true;
}

void HouseAd::OnFrame()
{
    if (_paused || SecondsLeft() == 0)
        return;
    // The cap makes the last step land exactly on the duration.
    _played = std::min(_played + Engine::Time::RealDelta(), Duration());
    emit changed();
}

double HouseAd::Duration() const
{
    return _rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

} // namespace Platform
