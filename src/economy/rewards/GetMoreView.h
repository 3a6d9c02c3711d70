#pragma once

#include "economy/promos/windows/PromoWindow.h"

/// Offers coins or a booster, chosen at random, for an ad. An offer that is passed up comes back larger.
class GetMoreView : public PromoWindow
{
    Q_OBJECT
    QML_ELEMENT
    /// The amounts through which an offer rises. Neither may be empty.
    Q_PROPERTY(QList<int> boosterRewardsAmounts MEMBER _boosterRewardsAmounts NOTIFY changed FINAL)
    Q_PROPERTY(QList<int> coinsRewardsAmounts MEMBER _coinsRewardsAmounts NOTIFY changed FINAL)
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed FINAL)
    Q_PROPERTY(QString rewardId MEMBER _rewardId NOTIFY changed FINAL)
    Q_PROPERTY(int amount MEMBER _price NOTIFY changed FINAL)
    /// The ad or the backend is awaited.
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY changed FINAL)

public:
    enum class ItemType { Coins, ColorProtection, Cleaners, Bombs };

    /// Makes the next offer of that item.
    void Offer(ItemType type);
    Q_INVOKABLE void WatchAd();

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    void Grant();

    QList<int> _boosterRewardsAmounts;
    QList<int> _coinsRewardsAmounts;
    ItemType _currentType = ItemType::Coins;
    QString _title;
    QString _rewardId;
    int _price = 0;
    bool _waiting = false;
};
