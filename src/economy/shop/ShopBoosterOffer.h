#pragma once

#include "engine/scene/Behaviour.h"
#include "game/records/BoosterType.h"

/// One booster in the shop: a pack of it for coins, or the amount that the booster window gives for a
/// video. The wallet on screen follows the backend's answer.
class ShopBoosterOffer : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoosterTypes::BoosterType boosterType MEMBER _boosterType NOTIFY changed FINAL)
    Q_PROPERTY(int price READ Price NOTIFY changed FINAL)
    /// How many a purchase gives.
    Q_PROPERTY(int amount READ Amount NOTIFY changed FINAL)
    Q_PROPERTY(int adAmount READ AdAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool adReady MEMBER _adReady NOTIFY changed FINAL)
    /// The wallet holds the price.
    Q_PROPERTY(bool affordable READ Affordable NOTIFY changed FINAL)
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY changed FINAL)

public:
    int Price() const;
    int Amount() const;
    int AdAmount() const;
    bool Affordable() const;

    Q_INVOKABLE void Buy();
    Q_INVOKABLE void WatchAd();

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    void Refresh();
    void Done();

    BoosterType _boosterType = BoosterType::None;
    bool _adReady = false;
    bool _waiting = false;
};
