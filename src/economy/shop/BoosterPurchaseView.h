#pragma once

#include "engine/scene/Behaviour.h"
#include "game/records/BoosterType.h"

#include <functional>

namespace Tessaly::Stitch {

class StitchController;

/// The in-game window of one booster that the player has run out of: it sells the booster for coins, uses
/// one, or gives some for a rewarded ad and then offers double for another. The booster bar makes one for
/// each booster, keeps it, and opens it again with Init.
class BoosterPurchaseView : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoosterTypes::BoosterType boosterType MEMBER _boosterType NOTIFY changed FINAL)
    Q_PROPERTY(bool adShown MEMBER _adShown NOTIFY changed FINAL)
    Q_PROPERTY(bool adDoubleShown MEMBER _adDoubleShown NOTIFY changed FINAL)
    Q_PROPERTY(bool outOfCoinsShown MEMBER _outOfCoinsShown NOTIFY changed FINAL)
    Q_PROPERTY(bool doubleAdShown MEMBER _doubleAdShown NOTIFY changed FINAL)
    Q_PROPERTY(bool doubleAdSuccessShown MEMBER _doubleAdSuccessShown NOTIFY changed FINAL)
    /// The balance and the buy button, or else the use button.
    Q_PROPERTY(bool buyShown MEMBER _buyShown NOTIFY changed FINAL)
    Q_PROPERTY(QString price READ Price NOTIFY changed FINAL)
    /// How many boosters the buy button gives: bombs come in a pack.
    Q_PROPERTY(int buyAmount MEMBER _buyAmount NOTIFY changed FINAL)
    /// Whether the shop sells boosters, so that the way to it is worth showing.
    Q_PROPERTY(bool shopShown MEMBER _shopShown NOTIFY changed FINAL)
    Q_PROPERTY(QString boostersAmountForAds MEMBER _boostersAmountForAds NOTIFY changed FINAL)
    Q_PROPERTY(QString doubleBoosterText MEMBER _doubleBoosterText NOTIFY changed FINAL)
    Q_PROPERTY(QString doubleBoosterTextSuccess MEMBER _doubleBoosterTextSuccess NOTIFY changed FINAL)
    Q_PROPERTY(int boosterCount MEMBER _boosterCount NOTIFY changed FINAL)
    /// A payment or an ad is awaited.
    Q_PROPERTY(bool waiting MEMBER _waiting NOTIFY changed FINAL)

public:
    /// The booster, whether it was had, and how many mistakes it is to clear.
    using BoughtAction = std::function<void(BoosterType, bool, int)>;

    /// Opens the window. The amount is that of the mistakes for the cleaner, else 0.
    void Init(StitchController* stitch, int amount, BoughtAction bought);

    Q_INVOKABLE void OnBuy();
    Q_INVOKABLE void OnUse();
    Q_INVOKABLE virtual void OnAds();
    Q_INVOKABLE void OnShop() { Hide(); }
    Q_INVOKABLE void OnClose() { Hide(); }

    int GetPrice(int amount);
    int GetBoosterCount() const;

signals:
    void changed();

protected:
    void OnActivated() override;
    void OnDeactivated() override { _waiting = false; }

private:
    QString Price() const { return QString::number(_priceAmount); }
    void UpdateBoosterCount();
    void OnAdsWatched() { UpdateBoosterCount(); }
    /// The amount of this booster that one ad gives.
    int AdAmount() const;
    /// Pays for a watched ad; the first of an opening, or one for the double offer.
    void Grant(bool doubleAd);
    void DelayedResponse(bool doubleAd);
    void Bought(int amount, bool doubleAd);
    void ShowDoubleOffer(int amount);
    void ShowDoubleSuccess();
    /// A request of the backend is under way: a second press starts no other.
    void Begin();
    void Hide();
    void Report(int amount);
    std::function<void()> HideAction();
    /// For a spend that the backend did not make: the player is told, and may try again.
    std::function<void()> FailedAction();
    int PatternId() const;
    int ColorId() const;

    BoosterType _boosterType = BoosterType::None;
    BoughtAction _bought;
    StitchController* _stitch = nullptr;
    int _priceAmount = 0;
    int _buyAmount = 1;
    int _adsCount = 0;
    int _amount = 0;

    bool _adShown = false;
    bool _adDoubleShown = false;
    bool _outOfCoinsShown = true;
    bool _doubleAdShown = false;
    bool _doubleAdSuccessShown = false;
    bool _buyShown = false;
    bool _shopShown = false;
    bool _waiting = false;
    QString _boostersAmountForAds;
    QString _doubleBoosterText;
    QString _doubleBoosterTextSuccess;
    int _boosterCount = 0;
};

} // namespace Tessaly::Stitch
