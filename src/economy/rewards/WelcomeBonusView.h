#pragma once

#include "economy/promos/windows/PromoView.h"
#include "framework/tabs/AnimationEnd.h"

/// Greets a new player with coins, doubled for an ad.
class WelcomeBonusView : public PromoView
{
    Q_OBJECT
    QML_ELEMENT
    /// Watches the animation that plays while `collecting`.
    Q_PROPERTY(AnimationEnd* animator MEMBER _animator NOTIFY bonusChanged FINAL)
    Q_PROPERTY(QString bonusText READ BonusText NOTIFY bonusChanged FINAL)
    Q_PROPERTY(bool canDouble MEMBER _canDouble NOTIFY bonusChanged FINAL)
    Q_PROPERTY(bool collecting MEMBER _collecting NOTIFY bonusChanged FINAL)

public:
    static constexpr int DefaultsCointAmount = 500;

    Q_INVOKABLE void CollectBonus(bool doubleBonus);
    /// However the window is left, the bonus is granted first.
    void Close();
    bool OnBackKey() override;

    QString BonusText() const;

signals:
    void bonusChanged();

protected:
    void OnFirstFrame() override;

private:
    Engine::Routine ClosingRoutine();
    void GiveReward();

    AnimationEnd* _animator = nullptr;
    int _coinsAmount = DefaultsCointAmount;
    bool _canDouble = true;
    bool _collecting = false;
    bool _animationEnded = false;
    bool _answered = false;
};
