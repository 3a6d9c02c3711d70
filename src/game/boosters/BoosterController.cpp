/*
 * Handles a press on a booster button: it opens a purchase window when the wallet is empty, arms
 * the bombs, or pays through UserManager and applies the booster once the reply comes. Bombs
 * differ from the rest, as they are paid for one by one as cells are drawn. The wallet and the
 * controller's current booster are the shared state, and SetBoosterAmount copies both to the
 * buttons after a change. Replies may come late, so they check that the same pattern is still
 * being played.
 */
#include "game/boosters/BoosterController.h"

#include "backend/account/UserManager.h"
#include "backend/content/AssetProvider.h"
#include "economy/rewards/Rewards.h"
#include "economy/shop/BoosterPurchaseView.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/CheatActivator.h"

namespace Tessaly::Stitch {

namespace {

constexpr SoundsTypes kBombSound = SoundsTypes::Click_2;
constexpr SoundsTypes kUnstitchSound = SoundsTypes::UnMistake;
constexpr SoundsTypes kShieldSound = SoundsTypes::ok_button;

} // namespace

void BoosterController::OnCreated()
{
    _controller = Engine::FindInParents<StitchController>(this);
    // The other methods use the controller without checking it, so this item has to sit below one.
    Q_ASSERT(_controller);
    connect(CheatActivator::Events(), &CheatEvents::cheatModeChanged, this,
            &BoosterController::cheatShownChanged);
}

void BoosterController::OnActivated()
{
    ConnectWhileActive(_controller, &StitchController::onInitted, [this] { SetBombMode(false); });
    ConnectWhileActive(_controller, &StitchController::OnWrongCell, &BoosterController::SetUnstitchAllActive);
    ConnectWhileActive(_controller, &StitchController::colorSafe,
                       &BoosterController::SetColorProtectedActive);
    ConnectWhileActive(_controller, &StitchController::easyModeChanged,
                       &BoosterController::SetColorProtectedActive);
    ConnectWhileActive(_controller, &StitchController::OnCellDrawn, &BoosterController::PixelDrawn);
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged,
                       &BoosterController::OnDetailsChanged);
    // Brings the buttons up to date at once, without waiting for a signal.
    SetBombMode(false);
}

void BoosterController::SelectBooster(UI::BoosterItem* button)
{
    // Read before the next line clears it. That is how a second press on the bombs switches them
    // off instead of arming them again.
    const bool wasBombing = _controller->CurrentBooster() == BoosterType::Bombs;
    SetBombMode(false);
    if (!button || !_controller->taskCompleted())
        return;

    const BoosterType type = button->boosterType;
    // A booster whose payment is unanswered ignores further presses, so quick presses do not pay
    // twice.
    if (type == BoosterType::None || _pending.contains(type) || (type == BoosterType::Bombs && wasBombing))
        return;
    // Tested before the amount, because AmountOf gives 0 for the cheat and would lead to a
    // purchase window.
    if (type == BoosterType::Cheat)
        Cheat();
    else if (AmountOf(type) <= 0 && !tutorialPattern())
        OpenBoosterBuyWindow(type);
    else if (type == BoosterType::Bombs)
        SetBombMode(true);
    else
        Spend(type);
}

void BoosterController::Spend(BoosterType type)
{
    if (!UserManager::instance)
        return;
    // Kept for the reply, by which time the player may have changed the colour or the pattern.
    const PatternMetaPtr meta = _controller->CurrentMeta;
    const int colorId = _controller->CurrentColorId();
    const auto refused = Engine::Guarded(this, [this, type] {
        _pending.erase(type);
        Rewards::ShowNotDone();
    });
    const auto paid = Engine::Guarded(this, [this, type, meta, colorId] {
        // Comes before the check of the pattern, or leaving the game early would keep this booster
        // blocked.
        _pending.erase(type);
        if (!IsPlaying(meta))
            return;
        // The shield is on the colour that was selected at the press.
        if (type == BoosterType::ColorProtection && colorId != _controller->CurrentColorId())
            emit _controller->colorSafe(colorId, true);
        // The mistakes are counted when the reply arrives, so those made while waiting are cleared
        // too.
        ApplyBooster(type, true, _controller->TotalMistakes());
        if (AmountOf(type) <= 0)
            OpenBoosterBuyWindow(type);
    });

    // Marked before the call, so that even an immediate answer finds the entry to erase.
    _pending.insert(type);
    if (type == BoosterType::ColorProtection)
        UserManager::UseShield(meta->PatternId, colorId, paid, refused);
    else
        UserManager::UseBooster(ToString(type), 1, paid, refused);
}

// Reached both from a paid reply and from the purchase window's callback. Bombs are not counted as
// used here, since PixelDrawn counts each one as it falls.
void BoosterController::ApplyBooster(BoosterType type, bool success, int amount)
{
    Wallet& used = _controller->CurrentMeta->boostersUsed;
    if (type == BoosterType::ColorProtection) {
        ++used.Shields;
        _controller->UpdateColorSafe();
        AudioManager::PlayFx(kShieldSound);
    } else if (type == BoosterType::Cleaners) {
        ++used.Cleaners;
        // First, or the board's own sound for the cleared cells would take the channel.
        AudioManager::PlayFx(kUnstitchSound);
        _controller->UnstichSeveral(amount);
    }
    // Arms the bombs only for a successful bomb request; after any other booster it switches them
    // off.
    SetBombMode(type == BoosterType::Bombs && success);
}

bool BoosterController::IsCheatShown()
{
    return *CheatActivator::cheatModeActive;
}

void BoosterController::Cheat()
{
    // The cheat is the current booster only for the length of this draw; SetBombMode then resets
    // it to None.
    _controller->SetCurrentBooster(BoosterType::Cheat);
    _controller->BoostDraw({PixelData()});
    SetBombMode(false);
}

void BoosterController::SetBombMode(bool on)
{
    // Set first, because SetBoosterAmount reads it for the bomb button and takes it back to None
    // when no bombs are left outside the tutorial.
    _controller->SetCurrentBooster(on ? BoosterType::Bombs : BoosterType::None);
    SetBoosterAmount();
}

void BoosterController::PixelDrawn()
{
    if (!_controller->IsBombing() || !UserManager::instance)
        return;
    // Counted at once, so that a quick player cannot outrun the backend.
    _bombsLeft = std::max(0, AmountOf(BoosterType::Bombs) - 1);
    // The local wallet is lowered ahead of the reply, so everything that reads it sees the bomb as
    // spent.
    UserManager::instance->myInfo.currencies.Bombs = _bombsLeft;
    ++_bombsUnanswered;
    ++_controller->CurrentMeta->boostersUsed.Bombs;
    AudioManager::PlayFx(kBombSound);

    const auto answered = Engine::Guarded(this, [this] {
        --_bombsUnanswered;
        SetBoosterAmount();
    });
    // Success and refusal share one callback, since either way one answer fewer is outstanding.
    UserManager::UseBooster(ToString(BoosterType::Bombs), 1, answered, answered);
    SetBoosterAmount();
    if (_bombsLeft == 0) {
        // Bomb mode ends before the offer opens, so no further cell is drawn as a bomb on an empty
        // wallet.
        SetBombMode(false);
        OpenBoosterBuyWindow(BoosterType::Bombs);
    }
}

void BoosterController::OpenBoosterBuyWindow(BoosterType type)
{
    // A reference into the map, so the window made below is kept and used again for the next offer
    // of this type.
    Engine::Ref<QQuickItem>& window = _windows[type];
    if (!window)
        window = AssetProvider::GetPrefab(ToString(type)).Instantiate(_transformWindowContainer);
    auto* view = Engine::FindInChildren<BoosterPurchaseView>(window);
    if (!view)
        return;
    // Only cleaners need a number: with 4 mistakes on the board their window gets 4, any other
    // window 0.
    const int amount = type == BoosterType::Cleaners ? _controller->TotalMistakes() : 0;
    view->Init(_controller, amount,
               Engine::Guarded(this, [this](BoosterType bought, bool success, int count) {
                   // Goes straight to ApplyBooster and not through Spend, so no wallet payment is
                   // made here.
                   ApplyBooster(bought, success, count);
               }));
}

void BoosterController::SetBoosterAmount(bool withAnimation)
{
    const bool free = tutorialPattern();
    // Done before the loop, so the bomb button is drawn with the mode that remains.
    if (!free && _controller->CurrentBooster() == BoosterType::Bombs && AmountOf(BoosterType::Bombs) <= 0)
        _controller->SetCurrentBooster(BoosterType::None);
    for (UI::BoosterItem* button : std::as_const(_boosterButtons)) {
        button->SetInfiniteAmount(free);
        if (!free)
            button->SetAmount(AmountOf(button->boosterType), withAnimation);
        if (button->boosterType == BoosterType::Bombs)
            button->SetActive(_controller->CurrentBooster() == BoosterType::Bombs);
    }
}

void BoosterController::OnBoosterActive(BoosterType type, bool active)
{
    for (UI::BoosterItem* button : std::as_const(_boosterButtons)) {
        if (button->boosterType == type)
            button->SetActive(active);
    }
    SetBoosterAmount();
}

void BoosterController::SetUnstitchAllActive(const std::optional<PixelData>& lastMistake)
{
    // The cleaners' button is lit while there is a mistake to clear; an empty optional turns it
    // off.
    OnBoosterActive(BoosterType::Cleaners, lastMistake.has_value());
}

void BoosterController::SetColorProtectedActive()
{
    // A shield is of use only for a selected colour that is not yet safe, and not in easy mode.
    OnBoosterActive(BoosterType::ColorProtection, _controller->CurrentColorId() != kNoColor &&
                                                      !_controller->IsColorSafe() &&
                                                      !_controller->EasyMode());
}

bool BoosterController::tutorialPattern() const
{
    return _controller->CurrentMeta && _controller->CurrentMeta->IsTutorial;
}

int BoosterController::AmountOf(BoosterType type) const
{
    const Wallet& wallet = UserManager::Info().currencies;
    switch (type) {
    case BoosterType::ColorProtection:
        return wallet.Shields;
    case BoosterType::Cleaners:
        return wallet.Cleaners;
    case BoosterType::Bombs:
        // With 3 bombs and two quick hits, _bombsLeft is 1. The reply to the first may set the
        // wallet to 2, and the smaller value, 1, is shown. Once all are answered the wallet counts
        // alone.
        return _bombsUnanswered > 0 ? std::min(wallet.Bombs, _bombsLeft) : wallet.Bombs;
    default:
        return 0;
    }
}

bool BoosterController::IsPlaying(const PatternMetaPtr& meta) const
{
    // Compares ids and not pointers, so the same pattern loaded anew still counts as the one being
    // played.
    return _controller->taskCompleted() && _controller->CurrentMeta->PatternId == meta->PatternId;
}

} // namespace Tessaly::Stitch
