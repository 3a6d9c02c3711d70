/*
 * Fills one day's tile from values that its caller has worked out, then announces them all with a
 * single signal.
 */
#include "economy/daily/DailyReward.h"

#include "economy/ads/RewardedAds.h"
#include "engine/core/Format.h"

#include <QCoreApplication>

void DailyReward::SetDay(int day, const Rewardpair& reward, bool given, bool available)
{
    _day = day;
    _daysText = Engine::Format(QCoreApplication::translate("Terms", "Day {0}"), day);
    _rewardId = reward.Currency;
    _amount = reward.Amount;
    _given = given;
    _available = available;
    // Holds for the moment of the call; a later change needs another SetDay.
    _adReady = available && RewardedAds::IsReady(AdsLocations::Daily);
    emit changed();
}
