/*
 * Holds the sorted promotions with their counters and decides what a placement shows. Init takes
 * the list from disk, and UpdateData replaces it with the server's answer. CheckPlacement filters
 * the list through Available and CheckAvailability, picks one promotion and hands it to
 * ShowWindow. PromoShown and PromoUsed change the counters by which later placements are judged,
 * and these count only after CheckAvailability has loaded them.
 */
#include "economy/promos/PromoManager.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "economy/ads/IAdsManager.h"
#include "engine/core/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"

using namespace std::chrono_literals;
using Tessaly::Ads::IAdsManager;
using Tessaly::Stitch::UI::MenuController;

namespace {

constexpr double kFirstLinkSeconds = 3;
/// The daily and the rate-us request share it, so that the later replaces the earlier.
const char* const kUsualKey = "usual";

IAdsManager* Ads()
{
    return Tessaly::ServiceLocator::Get<IAdsManager>();
}

void UpdateBanner(IAdsManager& ads, const QString& place)
{
    // A banner that is already on screen stays as it is, even when the place has changed.
    if (!ads.IsBannerReady(place))
        ads.HideBanners();
    else if (!ads.IsBannerShowed())
        ads.ShowBanner(place);
}

bool IsDue(const PromoData& promo, const PromoMeta& meta)
{
    if (promo.firstSessionRequire && !UserManager::FirstSession())
        return false;
    // A period of 60 minutes holds the promotion back until 3600 seconds have passed. The product
    // is 64-bit, so a long period cannot overflow.
    if (meta.LastShown().secsTo(Engine::Time::UtcNow()) < qint64{promo.ShowPeriodInMinutes} * 60)
        return false;
    // With a limit of 2, the counts 0 and 1 pass and 2 does not.
    return promo.ShowsPerSession == PromoData::kUnlimitedShows ||
           meta.ShownDuringSesion < promo.ShowsPerSession;
}

bool HasRunOut(const PromoData& promo, const PromoMeta& meta)
{
    // The hours start at the first show, so a promotion never shown cannot run out. With 24 hours
    // and a first show at noon, it ends after noon of the next day.
    return promo.hasTimerAfterShow && meta.firstShown > 0 &&
           meta.EndAfter(promo.hoursAvailable) < Engine::Time::UtcNow();
}

} // namespace

void PromoManager::Init()
{
    instance = this;
    SetPromos(WorkFileWork::LoadFile<PromoList>("Data", "Promos").value_or(PromoList()));
    Reminders::OnStart();
    CallLater(kFirstLinkSeconds, [this] { GetFirstLink(); });
    CoinsCounter = 0;
    ShieldsCounter = 0;
    CleanerCounter = 0;
    BombsCounter = 0;
    Module::Init();
}

QString PromoManager::UpdateData()
{
    // Cleared before the request, so that it cannot undo an answer. Success and failure both set
    // it again, and a failure keeps the present list.
    IsDone = false;
    const auto received = [this](const PromoList& promos) {
        SetPromos(promos);
        IsDone = true;
    };
    GSServer::GetPromos(Engine::Guarded(this, received), Engine::Guarded(this, [this] { IsDone = true; }));
    return QT_TRANSLATE_NOOP("Terms", "promos loading");
}

void PromoManager::SetPromos(PromoList promos)
{
    _promoList = std::move(promos);
    _promoList.SortByPriority();
}

void PromoManager::OnAppPaused(bool paused)
{
    if (!Initialized)
        return;
    if (paused) {
        _reminders.OnPaused();
        _timeOut = Engine::Time::LocalNow();
        return;
    }
    _reminders.OnResumed();
    // A pause of 180 seconds is still ignored, one of 181 is announced. The time is invalid until
    // a first pause has been recorded.
    if (_timeOut.isValid() && _timeOut.secsTo(Engine::Time::LocalNow()) > qint64{ExpandMinutesLimit} * 60)
        CheckPlacement(AdsLocations::GamePause);
}

void PromoManager::CheckPlacement(const QString& place)
{
    GLOBAL::Log("Checking placement " + place);
    if (!instance) {
        GLOBAL::Log("promo absent");
        return;
    }
    // Empty means not armed yet. The first Lobby is only stored, with no banner, ad or window;
    // from then on each placement goes through.
    if (instance->_lastPlacement.isEmpty()) {
        if (place == AdsManagerStich::NameOf(AdsLocations::Lobby))
            instance->_lastPlacement = place;
        return;
    }
    instance->_lastPlacement = place;

    IAdsManager* ads = Ads();
    if (ads)
        UpdateBanner(*ads, place);

    // The one shown least recently; the list's order gives a tie to the higher priority.
    const std::vector<PromoData> due = instance->Available(place, false);
    // The record is not null here, because Available passes only promotions whose counters
    // CheckAvailability has loaded. One that was never shown has 0 and goes before those already
    // shown.
    const auto chosen = std::ranges::min_element(
        due, {}, [](const PromoData& promo) { return GetPromoMeta(promo)->lastShown; });
    const bool hasPromo = chosen != due.end();
    // With no promotion due, the placement still asks for an interstitial. Otherwise the chosen
    // promotion decides, and the request precedes its window.
    if (ads && (!hasPromo || chosen->ShowAddBefore))
        ads->ShowInterstitial(place);
    if (hasPromo)
        ShowWindow(*chosen, place);
}

std::vector<PromoData> PromoManager::Available(const QString& place, bool ignoreTime)
{
    std::vector<PromoData> available;
    for (const PromoData& promo : _promoList.promos) {
        if (promo.PlacesToShow.contains(place) && CheckAvailability(promo, ignoreTime))
            available.push_back(promo);
    }
    return available;
}

bool PromoManager::CheckAvailability(const PromoData& promo, bool ignoreTime)
{
    // These tests need no counters, so a promotion refused here is not loaded from its file.
    if (UserManager::Info().DaysAfterInstall() < promo.DaysAfterInstall || !PassesTypeRule(promo.PromoType()))
        return false;
    const PromoMeta& meta = _counters.Load(promo.Id);
    if (promo.OneTimeOnly && meta.IsUsed)
        return false;
    // `ignoreTime` lifts the first-session rule, the period and the session limit, but a promotion
    // that has run out stays unavailable.
    return (ignoreTime || IsDue(promo, meta)) && !HasRunOut(promo, meta);
}

bool PromoManager::PassesTypeRule(PromoTypes type)
{
    switch (type) {
    case PromoTypes::Daily:
        return UserManager::Info().DailyAvailable();
    case PromoTypes::RateUs:
        return !IsRated();
    case PromoTypes::AlbumByAdd: {
        const QString place = AdsManagerStich::NameOf(AdsLocations::AlbumBuy);
        const IAdsManager* ads = Ads();
        return ads && ads->IsAnyRewardedReady(place) && MenuController::AlbumCanBeWatched() &&
               ads->GetTimeForRewardedReady(place) < 0s;
    }
    case PromoTypes::SaleAlbum:
        return MenuController::AlbumCanBeWatchedSale() != nullptr;
    default:
        return true;
    }
}

std::vector<PromoData> PromoManager::GetPromosForPlace(const QString& place)
{
    return instance ? instance->Available(place, true) : std::vector<PromoData>();
}

std::optional<PromoData> PromoManager::GetPromoByType(PromoTypes type)
{
    if (!instance)
        return std::nullopt;
    const std::vector<PromoData>& promos = instance->_promoList.promos;
    // The list is sorted, so this finds the highest priority of the type. Its availability is not
    // checked.
    const auto found = std::ranges::find(promos, type, &PromoData::PromoType);
    return found == promos.end() ? std::nullopt : std::optional(*found);
}

const PromoMeta* PromoManager::GetPromoMeta(const PromoData& promo)
{
    return instance ? instance->_counters.Find(promo.Id) : nullptr;
}

void PromoManager::ShowWindow(const PromoData& promo, const QString& adsPlace)
{
    if (!instance)
        return;
    // Holds its own copy of the promotion, since the window may answer after the caller's
    // reference is gone.
    const auto used = [promo] { PromoUsed(promo); };
    const auto cancel = [showAd = promo.ShowAdOnCancel, adsPlace] {
        if (IAdsManager* ads = Ads(); ads && showAd)
            ads->ShowInterstitial(adsPlace);
    };
    // Captures by reference, so it may be called only within this function; the callbacks that it
    // passes on own their data.
    const auto queue = [&](PopUpType type, const QString& key, std::function<void()> agree) {
        PopUpManager::ShowAlert(type, key, true, " ", 0, std::move(agree), cancel,
                                QVariant::fromValue(promo));
    };

    switch (promo.PromoType()) {
    case PromoTypes::NotificationPermission:
        if (!Engine::Preferences::Has(kPermissionAskedKey))
            queue(PopUpType::NotificationPermission, promo.PrefabName, used);
        break;
    case PromoTypes::RateUs:
        // Agreeing to this window starts the rating and does not go through PromoUsed.
        queue(PopUpType::RateUs, kUsualKey, RateUsPromo);
        break;
    case PromoTypes::Daily:
        queue(PopUpType::Daily, kUsualKey, {});
        break;
    default:
        queue(PopUpType::Promo, promo.PrefabName, used);
    }
}

void PromoManager::PromoShown(const PromoData& promo)
{
    // The event is logged only when the show was counted, so the two stay in step.
    if (instance && instance->_counters.CountShow(promo.Id))
        AnalyticsManager::LogPromoShowing(NameOf(promo.PromoType()), promo.Id);
}

void PromoManager::PromoUsed(const PromoData& promo)
{
    if (instance && instance->_counters.CountUse(promo.Id))
        AnalyticsManager::LogPromoUsed(NameOf(promo.PromoType()), promo.Id);
}
