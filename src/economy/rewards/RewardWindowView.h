#pragma once

#include "economy/rewards/RewardPresenter.h"

/// A window that credits a list of rewards when it is claimed.
class RewardWindowView : public RewardPresenter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText MEMBER _titleText NOTIFY titleTextChanged FINAL)

public:
    /// Does nothing while a reward window is in use. `onSuccess` runs once every credit has succeeded.
    void InitRewardWindow(std::vector<Rewardpair> rewards, std::function<void()> onSuccess);
    void SetTitleText(const QString& text);

signals:
    void titleTextChanged();

protected:
    void GiveReward() override;
    void DestroyPanel() override;

private:
    inline static Engine::Ref<RewardWindowView> _instance;

    QString _titleText;
    std::vector<Rewardpair> _rewards;
    std::function<void()> _onSucces;
};
