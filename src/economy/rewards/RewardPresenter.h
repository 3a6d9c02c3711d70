#pragma once

#include "framework/windows/WindowView.h"
#include "game/records/Rewardpair.h"

/// What the reward panel and the reward window share: they show a reward until it is claimed, give it while
/// it flies to the balance, and then go.
class RewardPresenter : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the reward panel and the reward window")
    /// What plays the claim.
    Q_PROPERTY(QQuickItem* rewardAnimator MEMBER _rewardAnimator NOTIFY changed FINAL)
    Q_PROPERTY(bool claimed MEMBER _claimed NOTIFY changed FINAL)
    Q_PROPERTY(QString coinsText MEMBER _coinsText NOTIFY changed FINAL)
    Q_PROPERTY(QString currency MEMBER _currency NOTIFY changed FINAL)

public:
    /// Only the first call counts.
    Q_INVOKABLE void Claim();
    bool OnBackKey() override;

signals:
    void changed();

protected:
    void Present(const Rewardpair& reward);
    virtual void GiveReward() = 0;
    virtual void DestroyPanel() = 0;

private:
    QQuickItem* _rewardAnimator = nullptr;
    bool _claimed = false;
    QString _coinsText;
    QString _currency = "Coins";
};
