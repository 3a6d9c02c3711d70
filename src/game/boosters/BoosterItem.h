#pragma once

#include "engine/scene/Behaviour.h"
#include "game/records/BoosterType.h"

namespace Tessaly::Stitch::UI {

/// One booster's button: how many the player has, and whether it is lit and can be pressed.
class BoosterItem : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoosterTypes::BoosterType boosterType MEMBER boosterType NOTIFY changed FINAL)
    /// The button can be pressed only while it is lit.
    Q_PROPERTY(bool disableBtn MEMBER _disableBtn NOTIFY changed FINAL)
    Q_PROPERTY(bool lit MEMBER _lit NOTIFY changed FINAL)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed FINAL)
    Q_PROPERTY(int amount MEMBER _bakedAmount NOTIFY changed FINAL)
    /// The amount is shown.
    Q_PROPERTY(bool canUse READ CanUse NOTIFY changed FINAL)
    /// The offer of more is shown in its place.
    Q_PROPERTY(bool mustBuy READ MustBuy NOTIFY changed FINAL)
    /// The amount grew a moment ago.
    Q_PROPERTY(bool amountEffect MEMBER _amountEffect NOTIFY changed FINAL)

public:
    void SetActive(bool state);
    void SetAmount(int amount, bool withAnimation = false);
    /// Shows neither an amount nor the offer.
    void SetInfiniteAmount(bool on);
    void EndAnimation();

    bool IsInteractable() const { return _lit || !_disableBtn; }
    bool CanUse() const { return !_infinite && _bakedAmount > 0; }
    bool MustBuy() const { return !_infinite && _bakedAmount <= 0; }

    BoosterType boosterType = BoosterType::None;

signals:
    void changed();
    void increased();

private:
    bool _disableBtn = true;
    bool _lit = true;
    bool _infinite = false;
    bool _amountEffect = false;
    int _bakedAmount = 0;
    Engine::TaskHandle _effectEnd;
};

} // namespace Tessaly::Stitch::UI
