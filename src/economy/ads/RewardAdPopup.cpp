/*
 * Drives the button for a rewarded ad and the popup that holds it. The button works out its
 * visibility and text from the ads manager when it is created, on four of the manager's events and
 * when its place changes. The popup passes its place on to the button and settles the number of
 * coins to show.
 */
#include "economy/ads/RewardAdPopup.h"

#include "economy/ads/IAdsManager.h"
#include "engine/core/Console.h"
#include "framework/services/ServiceLocator.h"

namespace Tessaly::Ads {

namespace {

IAdsManager* Ads()
{
    return ServiceLocator::Get<IAdsManager>();
}

} // namespace

void RewardAdButton::OnCreated()
{
    // Without an ads manager at this moment nothing is connected, and the button then changes only
    // on direct calls of UpdateView.
    if (IAdsManager* ads = Ads()) {
        const AdsEvents* events = ads->Events();
        connect(events, &AdsEvents::RewardReady, this, &RewardAdButton::UpdateView);
        connect(events, &AdsEvents::RewardCompleted, this, &RewardAdButton::UpdateView);
        connect(events, &AdsEvents::RewardCanceled, this, &RewardAdButton::UpdateView);
        connect(events, &AdsEvents::RewardErrorShowed, this, &RewardAdButton::UpdateView);
    }
    UpdateView();
}

void RewardAdButton::SetAdPlacementID(const QString& place)
{
    AdPlacementID = place;
    UpdateView();
}

void RewardAdButton::UpdateView()
{
    const IAdsManager* ads = Ads();
    // Any ready ad will do, whatever the place's own rules.
    _shown = ads && ads->IsAnyRewardedReady({});
    _rewardText = ads ? "+" + ads->GetAdsPlaceRewardString(AdPlacementID) : QString();
    emit changed();
}

void RewardAdButton::Clicked()
{
    if (AutoButtonClick)
        OnClick();
}

void RewardAdButton::OnClick()
{
    IAdsManager* ads = Ads();
    // Asked again because the ad may have gone since the last UpdateView. In that case the refresh
    // below also hides the button.
    if (ads && ads->IsAnyRewardedReady({})) {
        ads->ShowRewarded(AdPlacementID, {}, {}, {});
        return;
    }
    UpdateView();
    Engine::Console::Error(
        "[RewardAdButton] The reward button was clicked but there is no ad loaded to show.");
}

void RewardAdPopup::Show(const QVariantList& optionalParams)
{
    Popup::Show(optionalParams);
    const QString place = optionalParams.value(0).toString();
    if (AdButton)
        AdButton->SetAdPlacementID(place);
    // A missing or unreadable count becomes 0 and falls back to the place's own reward: {place,
    // 30} gives "+ 30", while {place} alone takes the manager's number.
    int amount = optionalParams.value(1).toInt();
    if (amount <= 0) {
        // A reward that is not a number reads as none.
        const IAdsManager* ads = Ads();
        amount = ads ? ads->GetAdsPlaceRewardInt(place) : 0;
    }
    _coinsRewardedText = "+ " + QString::number(amount);
    _coinMarker = true;
    emit changed();
}

} // namespace Tessaly::Ads
