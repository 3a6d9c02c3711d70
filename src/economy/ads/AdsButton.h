#pragma once

#include "economy/ads/AdsManagerStich.h"

/// A button for the rewarded ad of one place: whether it can be used, how long it must wait, and its coins.
class AdsButton : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdsManagerStich::AdsLocations adsActionType MEMBER _adsActionType NOTIFY changed FINAL)
    /// One press until the button next becomes active.
    Q_PROPERTY(bool oncePerAvailable MEMBER _oncePerAvailable NOTIFY changed FINAL)
    /// Whether it keeps to the place's interval.
    Q_PROPERTY(bool hasTimer MEMBER _hasTimer NOTIFY changed FINAL)
    Q_PROPERTY(bool usable MEMBER _usable NOTIFY changed FINAL)
    Q_PROPERTY(bool reachable MEMBER _reachable NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText MEMBER _amountText NOTIFY changed FINAL)
    /// Empty while there is no countdown.
    Q_PROPERTY(QString timerText MEMBER _timerText NOTIFY changed FINAL)

public:
    void UpdateState();
    /// For the shared clock's tick.
    Q_INVOKABLE void Timer();
    Q_INVOKABLE void OnClick();

signals:
    void changed();
    /// A frame after the ad was watched.
    void success();

protected:
    void OnActivated() override;

private:
    QString Place() const { return AdsManagerStich::NameOf(_adsActionType); }
    void DelayedInvoke();

    AdsLocations _adsActionType = AdsLocations::Coins;
    bool _oncePerAvailable = true;
    bool _hasTimer = false;

    bool _enabledAlready = true;
    bool _state = false;
    bool _usable = false;
    bool _reachable = false;
    QString _amountText;
    QString _timerText;
};
