#pragma once

#include "economy/milestones/LevelProgressRewardConfig.h"
#include "framework/windows/WindowView.h"

/// Gives the gift of one step of a pattern, once: as it is, or multiplied for an ad.
class LevelProgressRewardPopup : public WindowView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleCountText MEMBER _titleCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString adButtonCountText MEMBER _adButtonCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString rewardId READ RewardId NOTIFY changed FINAL)
    Q_PROPERTY(int rewardCount READ RewardCount NOTIFY changed FINAL)
    Q_PROPERTY(bool canCancel MEMBER _canCancel NOTIFY changed FINAL)

public:
    /// The request's data is the step, from 0.
    void SetData(const CallObject& request) override;
    Q_INVOKABLE void GetRewardAdsClick();
    Q_INVOKABLE void NoThanksClick();
    void GetReward(int multiplier);

    QString RewardId() const { return _currentReward.RewardId; }
    int RewardCount() const { return _currentReward.RewardCount; }

signals:
    void changed();

private:
    Engine::Routine ShowCancelAfter(double seconds);
    void OnRewardGetted();

    LevelProgressStep _currentReward;
    int _rewardedMulty = 1;
    QString _titleCountText;
    QString _adButtonCountText;
    bool _canCancel = false;
    bool _given = false;
    bool _needShowInterstitial = false;
};
