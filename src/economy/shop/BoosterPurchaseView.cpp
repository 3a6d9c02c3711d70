/*
 * Sells, uses or gives away for ads one kind of booster during a game. Init takes the amount and
 * the callback, OnActivated resets the panels, and GetPrice derives the price and the ad text from
 * the configuration. Buying and using end in Report and Hide. Ads go through Grant to Bought,
 * which reports the booster and then either offers a second, doubled ad or shows the result. The
 * waiting flag keeps a second request from starting while one is open.
 */
#include "economy/shop/BoosterPurchaseView.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/config/GeneralGameConfig.h"
#include "economy/ads/IAdsManager.h"
#include "economy/ads/RewardedAds.h"
#include "economy/rewards/Rewards.h"
#include "economy/shop/OutOfBoostersGameConfig.h"
#include "engine/core/Format.h"
#include "framework/services/ServiceLocator.h"
#include "game/boosters/BoosterController.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"
#include "platform/IReachability.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace Tessaly::Stitch {

namespace {

constexpr double kCleanerDelay = 0.2;

const GeneralConfig& Config()
{
    return GeneralGameConfig::Instance().Value();
}

bool AdReady()
{
    return RewardedAds::IsReady(AdsLocations::Boosters);
}

const UI::MenuController* Controller()
{
    return UI::MenuController::instance;
}

/// The wallet's name of the booster.
QString CurrencyOf(BoosterType type)
{
    return type == BoosterType::ColorProtection ? "Shields" : ToString(type);
}

/// The booster's name goes in the singular for one, so that the offer never reads "1 bombs".
QString AdOffer(int amount, const char* one, const char* many)
{
    return Engine::Format(QCoreApplication::translate("Terms", "{0} {1} for a video"), amount,
                          QCoreApplication::translate("Terms", amount == 1 ? one : many));
}

} // namespace

void BoosterPurchaseView::Init(StitchController* stitch, int amount, BoughtAction bought)
{
    _amount = amount;
    // Without a lobby controller the window is not shown, and Report would not run the callback
    // either.
    if (!Controller())
        return;
    _stitch = stitch;
    _bought = std::move(bought);
    setVisible(true);
    // GetPrice reads the booster type, so that must be set before Init.
    _priceAmount = GetPrice(amount);
    emit changed();
}

void BoosterPurchaseView::OnActivated()
{
    // A new activation starts again from the first ad. It also clears the waiting flag, which the
    // paths that end in Hide leave set.
    _adsCount = 0;
    _adShown = AdReady() && Platform::Get<Platform::IReachability>().IsReachable();
    _outOfCoinsShown = true;
    _doubleAdShown = false;
    _doubleAdSuccessShown = false;
    _buyShown = OutOfBoostersGameConfig::Instance().Value().CoinsOrShop;
    _shopShown = Config().ShowBoosterShop;
    _waiting = false;
    _boosterCount = GetBoosterCount();
    ConnectWhileActive(UserManager::Events(), &UserEvents::onDetailsChanged,
                       &BoosterPurchaseView::UpdateBoosterCount);
    // The ads service may be absent; the window then works without its event.
    if (auto* ads = ServiceLocator::Get<Ads::IAdsManager>())
        ConnectWhileActive(ads->Events(), &Ads::AdsEvents::RewardCompleted,
                           &BoosterPurchaseView::OnAdsWatched);
    emit changed();
}

// Besides returning the price, this sets the pack size and the ad text. Bombs and shields have a
// fixed price whatever the amount; cleaners are charged per piece, so 4 at a price of 10 cost 40.
int BoosterPurchaseView::GetPrice(int amount)
{
    const GeneralConfig& config = Config();
    // A pack of bombs counts as at least one, even if the configuration says zero.
    _buyAmount = _boosterType == BoosterType::Bombs ? std::max(1, config.BombAmount) : 1;
    switch (_boosterType) {
    case BoosterType::Bombs:
        _boostersAmountForAds = AdOffer(config.BombAdAmount, QT_TRANSLATE_NOOP("Terms", "bomb"),
                                        QT_TRANSLATE_NOOP("Terms", "bombs"));
        return config.BombPrice;
    case BoosterType::ColorProtection:
        _boostersAmountForAds = AdOffer(config.ShieldAdAmount, QT_TRANSLATE_NOOP("Terms", "shield"),
                                        QT_TRANSLATE_NOOP("Terms", "shields"));
        return config.ShieldPrice;
    case BoosterType::Cleaners:
        _boostersAmountForAds = QCoreApplication::translate("Terms", "Get All Free!");
        return amount * config.UnstitchPrice;
    default:
        return 0;
    }
}

int BoosterPurchaseView::GetBoosterCount() const
{
    const Wallet& wallet = UserManager::Info().currencies;
    switch (_boosterType) {
    case BoosterType::ColorProtection:
        return wallet.Shields;
    case BoosterType::Cleaners:
        return wallet.Cleaners;
    case BoosterType::Bombs:
        return wallet.Bombs;
    default:
        return 0;
    }
}

void BoosterPurchaseView::OnBuy()
{
    if (_waiting)
        return;
    // Checks the price fixed by Init, the same one the button shows. Having exactly that many
    // coins is enough.
    if (UserManager::Info().currencies.Coins < _priceAmount) {
        Rewards::ShowOutOfCoins();
        Hide();
        return;
    }
    const int price = _priceAmount;
    // Builds the success callback for each kind: log the coins spent, report the booster, then
    // hide. The amount is the number passed on to the caller of Init, which is zero for bombs and
    // shields.
    const auto paid = [this, price](const char* event, int amount) {
        return Engine::Guarded(this, [this, price, event, amount] {
            AnalyticsManager::CoinEarnedOrSpendEvent(event, price);
            Report(amount);
            Hide();
        });
    };
    switch (_boosterType) {
    case BoosterType::Bombs:
        Begin();
        UserManager::BuyBombs(paid("вuу_bomb", 0), FailedAction());
        break;
    case BoosterType::Cleaners:
        Begin();
        // Cleaners are paid for directly in coins with the whole price, and the full amount needed
        // is reported.
        UserManager::UseBooster("Coins", price, paid("buy_unstitch", _amount), FailedAction());
        break;
    case BoosterType::ColorProtection:
        Begin();
        UserManager::UseShield(PatternId(), ColorId(), paid("buy_protect", 0), FailedAction());
        break;
    default:
        break;
    }
}

void BoosterPurchaseView::OnUse()
{
    if (_waiting)
        return;
    const auto used = [this](int amount) {
        return Engine::Guarded(this, [this, amount] {
            Report(amount);
            Hide();
        });
    };
    // Only cleaners and shields are spent from here. For cleaners one is taken from the wallet,
    // while the amount reported is the one Init was given.
    if (_boosterType == BoosterType::Cleaners) {
        Begin();
        UserManager::UseBooster("Cleaners", 1, used(_amount), FailedAction());
    } else if (_boosterType == BoosterType::ColorProtection) {
        Begin();
        UserManager::UseShield(PatternId(), ColorId(), used(0), FailedAction());
    }
}

void BoosterPurchaseView::OnAds()
{
    if (_waiting)
        return;
    // The first press comes from the out-of-coins panel, a later one from the double offer; each
    // hides the panel it came from.
    if (_adsCount++ == 0)
        _outOfCoinsShown = false;
    else
        _doubleAdShown = false;
    emit changed();
    // The counter has already gone up: the first press makes it 1 and gives the plain reward, the
    // second makes it 2 and gives the doubled one.
    const bool doubleAd = _adsCount > 1;
    // The result of Show becomes the waiting flag, so an ad that did not start does not block the
    // window.
    _waiting = RewardedAds::Show(AdsLocations::Boosters, ToString(_boosterType),
                                 Engine::Guarded(this, [this, doubleAd] { Grant(doubleAd); }), HideAction());
    // The ads service tells the player that there is no video; the window has no panel left to show.
    if (!_waiting)
        Hide();
    emit changed();
}

int BoosterPurchaseView::AdAmount() const
{
    const GeneralConfig& config = Config();
    switch (_boosterType) {
    case BoosterType::ColorProtection:
        return config.ShieldAdAmount;
    case BoosterType::Bombs:
        return config.BombAdAmount;
    case BoosterType::Cleaners:
        return config.UnstitchAdAmount;
    default:
        return 0;
    }
}

void BoosterPurchaseView::Grant(bool doubleAd)
{
    // With an ad amount of 2, the first ad credits 2 and the doubled one 4.
    const int amount = AdAmount() * (doubleAd ? 2 : 1);
    const QString currency = CurrencyOf(_boosterType);
    // The ad has been watched, so a credit that the backend does not take is kept for the player.
    const auto thenOrHide = [this](std::function<void()> then) {
        // Turns a next step into an answer for Credit: go on if the backend took the reward,
        // otherwise hide the window.
        return [then = std::move(then), hide = HideAction()](bool given) { given ? then() : hide(); };
    };
    switch (_boosterType) {
    case BoosterType::ColorProtection: {
        // The shield is used on the current color only after the credit has succeeded, and Bought
        // waits for that use as well. If the use fails, the player is told and the window hides.
        const auto shield = Engine::Guarded(this, [this, doubleAd] {
            UserManager::UseShield(PatternId(), ColorId(),
                                   Engine::Guarded(this, [this, doubleAd] { Bought(0, doubleAd); }),
                                   FailedAction());
        });
        UserManager::Credit({currency, amount}, "Ad", thenOrHide(shield));
        break;
    }
    case BoosterType::Bombs:
        UserManager::Credit({currency, amount}, "Ad",
                            thenOrHide(Engine::Guarded(this, [this, doubleAd] { Bought(0, doubleAd); })));
        break;
    case BoosterType::Cleaners:
        if (AdAmount() > 1)
            UserManager::Credit({currency, AdAmount() - 1}, "Ad");
        // The window goes on to Bought only from the answer to the credit made after this delay.
        CallLater(kCleanerDelay, [this, doubleAd] { DelayedResponse(doubleAd); });
        break;
    default:
        break;
    }
}

void BoosterPurchaseView::DelayedResponse(bool doubleAd)
{
    const int amount = AdAmount() * (doubleAd ? 2 : 1);
    const auto bought = Engine::Guarded(this, [this, amount, doubleAd] { Bought(amount, doubleAd); });
    UserManager::Credit({CurrencyOf(BoosterType::Cleaners), amount}, "Ad",
                        [bought, hide = HideAction()](bool given) { given ? bought() : hide(); });
}

// Clears the waiting flag first, so that the panel shown next can start another ad. The caller
// hears of the booster after each ad, not only at the end.
void BoosterPurchaseView::Bought(int amount, bool doubleAd)
{
    _waiting = false;
    Report(amount);
    if (doubleAd)
        ShowDoubleSuccess();
    else
        ShowDoubleOffer(_boosterType == BoosterType::Bombs ? Config().BombAdAmount : AdAmount());
    emit changed();
}

void BoosterPurchaseView::ShowDoubleOffer(int amount)
{
    const GeneralConfig& config = Config();
    // The count rises only when a doubled ad has been rewarded, so an offer that is declined uses
    // up nothing. With a limit of 3 the offer appears at counts 0, 1 and 2.
    if (config.EnableDoubleBooster && *BoosterController::DoubleBoosterCount < config.DoubleBoosterLimit) {
        _doubleAdShown = true;
        _adDoubleShown = AdReady();
        // Matches what Grant credits for a doubled ad: 2 bombs are offered as 4.
        _doubleBoosterText = QString::number(2 * amount);
    } else {
        // With no double offer, the next ad must count as a first one again, or it would be
        // doubled.
        _adsCount = 0;
        _doubleBoosterTextSuccess = QString::number(amount);
        _doubleAdSuccessShown = true;
    }
}

void BoosterPurchaseView::ShowDoubleSuccess()
{
    _doubleAdSuccessShown = true;
    _adDoubleShown = AdReady();
    ++*BoosterController::DoubleBoosterCount;
    // Repeats the figure from the offer, so the success panel shows what was promised.
    _doubleBoosterTextSuccess = _doubleBoosterText;
}

// Runs when the player's details change while the window is active, and takes the chance to check
// again whether an ad is ready.
void BoosterPurchaseView::UpdateBoosterCount()
{
    _boosterCount = GetBoosterCount();
    _adDoubleShown = AdReady();
    emit changed();
}

void BoosterPurchaseView::Begin()
{
    _waiting = true;
    emit changed();
}

void BoosterPurchaseView::Hide()
{
    setVisible(false);
}

void BoosterPurchaseView::Report(int amount)
{
    if (Controller() && _bought)
        _bought(_boosterType, true, amount);
}

std::function<void()> BoosterPurchaseView::HideAction()
{
    return Engine::Guarded(this, [this] { Hide(); });
}

std::function<void()> BoosterPurchaseView::FailedAction()
{
    // Used where a purchase or a use is refused; a credit that fails after an ad takes HideAction
    // instead, without this message.
    return Engine::Guarded(this, [this] {
        Rewards::ShowNotDone();
        Hide();
    });
}

int BoosterPurchaseView::PatternId() const
{
    // The lobby controller's open pattern, as the game of this window holds it.
    if (_stitch && _stitch->CurrentMeta)
        return _stitch->CurrentMeta->PatternId;
    // Falls back to the lobby's open pattern, and to 0 when there is none.
    const UI::MenuController* controller = Controller();
    return controller && controller->CurrentMeta ? controller->CurrentMeta->PatternId : 0;
}

int BoosterPurchaseView::ColorId() const
{
    return _stitch ? _stitch->CurrentColorId() : kNoColor;
}

} // namespace Tessaly::Stitch
