/*
 * Drives the rating popup through its steps, from the choice of stars to a good or low result, and
 * remembers when the player has rated.
 */
#include "economy/rateus/RateUsPopup.h"

#include "engine/core/Preferences.h"

namespace Tessaly {
namespace {

constexpr auto RATED = "appwasrated";
constexpr int kGoodRatingStars = 4;

} // namespace

bool RateUsPopup::CanBeShowed() const
{
    return !Engine::Preferences::Has(RATED);
}

void RateUsPopup::StarChoised(int star)
{
    // Once a result is reached the stars are fixed, except in the fast flow.
    if (!_fastFlow && _step > Confirming)
        return;
    _stars = star;
    UpdateView();
    ShowStep(Confirming);
}

void RateUsPopup::ShowStep(Step step)
{
    if (step == Confirming && _fastFlow) {
        // FinalStep calls back with a result step, never Confirming, so this goes one level deep.
        FinalStep();
    } else if (step != Confirming || _step <= Confirming) {
        _step = step;
        emit changed();
    }
}

void RateUsPopup::FinalStep()
{
    // Three stars lead to LowRating, four to GoodRating.
    ShowStep(_stars < kGoodRatingStars ? LowRating : GoodRating);
}

void RateUsPopup::Rated()
{
    Engine::Preferences::SetInt(RATED, 1);
}

void RateUsPopup::UpdateView()
{
    // A count without a text of its own keeps the previous text.
    _reviewText = _reviewTexts.value(_stars - 1, _reviewText);
    emit changed();
}

} // namespace Tessaly
