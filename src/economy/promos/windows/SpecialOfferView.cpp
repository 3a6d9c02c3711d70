/*
 * Shows a special offer's texts and its countdown. SetData turns away other promotion types, then
 * fills in the texts and the timer. Each clock tick recomputes the time left from the promotion's
 * meta and closes the window when it falls below zero.
 */
#include "economy/promos/windows/SpecialOfferView.h"

#include "backend/boot/GLOBAL.h"
#include "economy/promos/PromoManager.h"

void SpecialOfferView::SetData(const CallObject& request)
{
    PromoWindow::SetData(request);
    if (!IsOfType(PromoTypes::SpecialOffer)) {
        GLOBAL::Log("Not correct promo type");
        Close();
        return;
    }
    SetMeta();
    SetTimer();
}

void SpecialOfferView::SetMeta()
{
    _metaStrings = _promoData ? _promoData->metaStrings : QStringList();
    emit changed();
}

void SpecialOfferView::SetTimer()
{
    const std::optional<qint64> left = SecondsLeft();
    // An empty optional compares as less than any number, so an offer without a countdown gives
    // false here, just as one that has run out does.
    _hasTimer = left >= 0;
    if (_hasTimer)
        _timerText = CountdownText(*left);
    emit changed();
}

void SpecialOfferView::Timer()
{
    // Tells the two cases apart: without a countdown the window stays open, and only a countdown
    // that has passed its end reaches Close.
    if (!SecondsLeft())
        return;
    SetTimer();
    if (!_hasTimer) {
        // Only in this window's copy: the manager's promotion keeps its timer, and so stays run out.
        _promoData->hasTimerAfterShow = false;
        Close();
    }
}

std::optional<qint64> SpecialOfferView::SecondsLeft() const
{
    const PromoMeta* currentMeta =
        _promoData && _promoData->hasTimerAfterShow ? PromoManager::GetPromoMeta(*_promoData) : nullptr;
    if (!currentMeta)
        return std::nullopt;
    return Engine::Time::UtcNow().secsTo(currentMeta->EndAfter(_promoData->hoursAvailable));
}
