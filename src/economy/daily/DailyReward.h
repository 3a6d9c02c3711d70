#pragma once

#include "engine/scene/Behaviour.h"
#include "game/records/Rewardpair.h"

/// One day's tile in the daily window.
class DailyReward : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// From 1.
    Q_PROPERTY(int day MEMBER _day NOTIFY changed FINAL)
    Q_PROPERTY(QString daysText MEMBER _daysText NOTIFY changed FINAL)
    /// Empty for a day that gives nothing.
    Q_PROPERTY(QString rewardId MEMBER _rewardId NOTIFY changed FINAL)
    Q_PROPERTY(int amount MEMBER _amount NOTIFY changed FINAL)
    Q_PROPERTY(bool given MEMBER _given NOTIFY changed FINAL)
    Q_PROPERTY(bool available MEMBER _available NOTIFY changed FINAL)
    /// An ad can double it.
    Q_PROPERTY(bool adReady MEMBER _adReady NOTIFY changed FINAL)

public:
    void SetDay(int day, const Rewardpair& reward, bool given, bool available);

signals:
    void changed();
    void clicked();

private:
    int _day = 0;
    QString _daysText;
    QString _rewardId;
    int _amount = 0;
    bool _given = false;
    bool _available = false;
    bool _adReady = false;
};
