#pragma once

#include "engine/scene/Behaviour.h"
#include "game/boosters/BoosterItem.h"

#include <QQmlListProperty>

/// The game field's buttons of boosters for an ad, one at a time, each for a while. A player who holds more
/// than a few of a booster is not offered it.
class RewardBoostersButtonView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Tessaly::Stitch::UI::BoosterItem> rewardButtons READ RewardButtons FINAL)

public:
    void ShowPreview();

protected:
    void OnActivated() override { _currentRewardId = -1; }
    void OnFrame() override;

private:
    QQmlListProperty<Tessaly::Stitch::UI::BoosterItem> RewardButtons() { return {this, &_rewardButtons}; }

    QList<Tessaly::Stitch::UI::BoosterItem*> _rewardButtons;
    int _currentRewardId = -1;
    double timer = 0;
};

/// Shows a rewarded button for a while, then hides it for a while, and so on.
class RewardButtonsView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rewardedButton MEMBER rewarded_button NOTIFY changed FINAL)
    /// In seconds.
    Q_PROPERTY(int timeOn MEMBER rewarded_button_time_on NOTIFY changed FINAL)
    Q_PROPERTY(int timeOff MEMBER rewarded_button_time_off NOTIFY changed FINAL)

signals:
    void changed();

protected:
    void OnActivated() override { timerShow = rewarded_button_time_on; }
    void OnFrame() override;

private:
    QQuickItem* rewarded_button = nullptr;
    int rewarded_button_time_on = 60;
    int rewarded_button_time_off = 30;
    double timerShow = 0;
};
