/*
 * Turns the configured share or completion reward into a label's text, on activation and again
 * when the user's details change.
 */
#include "game/completion/ValueView.h"

#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"

namespace Tessaly::Stitch::UI {

void ValueView::OnActivated()
{
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged, &ValueView::ShowValue);
    // The signal brings later changes; the first text has to be made here.
    ShowValue();
}

void ValueView::ShowValue()
{
    const GeneralConfig& config = GeneralGameConfig::Instance().Value();
    _amountText =
        QString::number(_valueType == ValueType::ShareAward ? config.ShareReward : config.CompleteReward);
    emit changed();
}

} // namespace Tessaly::Stitch::UI
