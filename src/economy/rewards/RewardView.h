#pragma once

#include "engine/scene/Behaviour.h"

/// One line of a reward: what it is and how many. Its template shows it while it is `active`.
class RewardView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rewardId MEMBER _id NOTIFY changed FINAL)
    Q_PROPERTY(bool active MEMBER _active NOTIFY changed FINAL)
    Q_PROPERTY(bool addPlus MEMBER _addPlus NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString amount MEMBER _amount NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString amountText READ AmountText NOTIFY amountChanged FINAL)

public:
    QString AmountText() const { return _addPlus ? "+" + _amount : _amount; }

signals:
    void changed();
    void amountChanged();

private:
    QString _id;
    bool _active = true;
    bool _addPlus = false;
    QString _amount;
};
