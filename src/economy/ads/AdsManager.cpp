/*
 * Chooses an ad network for banners, interstitials and rewarded ads, and applies the configured
 * rules for each place. Platforms are subscribed and started at the first frame; afterwards a
 * request passes the place's rules, goes to the first ready platform, and comes back as events.
 * Rewarded answers carry no place, so the manager remembers the latest request and matches them to
 * it. Interstitials are held back by a timer and click counters, rewarded ads by a stored date.
 */
#include "economy/ads/AdsManager.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "platform/ISystemSettings.h"
#include "platform/Services.h"

namespace Tessaly::Ads {
namespace {

using namespace std::chrono_literals;
using Engine::Console::Info;
using Engine::Console::Warning;

// Negative, so that it differs from a real remaining time, which is at least one second.
constexpr std::chrono::seconds kNoWait = -1s;

QString RewardDateKey(const QString& place)
{
    return "ADS_REWARD_DATE_KEY" + place;
}

/// Robots in a test lab must not be shown ads.
bool IsTestDevice()
{
    return Platform::Get<Platform::ISystemSettings>().GetString("firebase.test.lab") == "true";
}

void WarnOfUnknownPlace(const QString& place)
{
    Warning("AdsManager: Place with name (" + place + ") was not founded");
}

template <class Entry>
const Entry* LastEntry(const std::vector<Entry>& table, const QString& place)
{
    // Searches from the end, so the last of several entries with one name decides. The pointer
    // leads into the table and holds only while the table is unchanged.
    const auto found = std::ranges::find(table.rbegin(), table.rend(), place, &Entry::Name);
    return found == table.rend() ? nullptr : &*found;
}

/// The empty place passes; a named one must be listed, and enabled wherever it is.
template <class Entry>
bool IsEnabledIn(const std::vector<Entry>& table, const QString& place)
{
    if (place.isEmpty())
        return true;
    if (!LastEntry(table, place)) {
        WarnOfUnknownPlace(place);
        return false;
    }
    // Duplicates are judged together: a place listed twice, once disabled, is refused even if its
    // last entry is enabled.
    return std::ranges::all_of(table,
                               [&](const Entry& entry) { return entry.Name != place || entry.Enabled; });
}

/// Runs a copy, since the action may ask for the next ad and so replace itself.
void RunOutcome(const std::function<void()>& action)
{
    // An empty action is skipped. The copy keeps the running function alive while ShowRewarded
    // overwrites the stored one.
    if (const std::function<void()> copy = action)
        copy();
}

} // namespace

void AdsManager::OnCreated()
{
    _settings = AdsManagerConfig::Instance().Value();
    // Counters match the interstitial entries by index, so both must keep the same length and
    // order.
    _interstitialClickCounters.resize(_settings.adsPlacesInterstitial.size());
}

void AdsManager::OnFirstFrame()
{
    Info("AdsManager: Start");
    // With no platform registered, every later search for a ready one finds nothing.
    if (IsTestDevice())
        return;
    for (QQuickItem* object : std::as_const(_adsPlatformsObjects)) {
        if (auto* platform = qobject_cast<IAdsPlatform*>(object)) {
            // Subscribing precedes Init, so a signal raised during start-up is not missed.
            Subscribe(platform);
            _adsPlatforms.push_back(platform);
            platform->Init(false);
        }
    }
}

void AdsManager::OnFrame()
{
    // Runs on real time, so the pause between interstitials does not depend on the game's time
    // scale. It may end slightly below zero, hence the tests for greater than zero.
    if (_timerInterstitial > 0)
        _timerInterstitial -= Engine::Time::RealDelta();
}

void AdsManager::Subscribe(IAdsPlatform* platform)
{
    connect(platform, &IAdsPlatform::RewardReady, this, &AdsManager::OnAnyRewardReady);
    connect(platform, &IAdsPlatform::InterstitialReady, this, &AdsManager::OnAnyInterstitialReady);
    connect(platform, &IAdsPlatform::RewardStarted, this, [this] {
        emit _events.RewardStarted(_currentAdsPlace);
        Info("AdsManager: OnAdStarted");
    });
    connect(platform, &IAdsPlatform::RewardCompleted, this, [this] {
        // Listeners hear of the reward before the requester's own action runs, and that action may
        // already start another request.
        emit _events.RewardCompleted(_currentAdsPlace, _currentCustomReward);
        RunOutcome(_currentOnSuccess);
    });
    connect(platform, &IAdsPlatform::RewardErrorShowed, this, [this] {
        emit _events.RewardErrorShowed(_currentAdsPlace);
        // An error and a cancelled ad end in the same failure action; only the events tell them
        // apart.
        RunOutcome(_currentOnFailure);
    });
    connect(platform, &IAdsPlatform::RewardCanceled, this, [this] {
        emit _events.RewardCanceled(_currentAdsPlace);
        RunOutcome(_currentOnFailure);
    });
    connect(platform, &IAdsPlatform::RectChanged, &_events, &AdsEvents::RectChanged);
}

void AdsManager::OnAnyRewardReady()
{
    // The empty place skips the table, so this asks whether rewarded ads are on and some platform
    // has one.
    if (IsAnyRewardedReady({}))
        emit _events.RewardReady();
}

void AdsManager::OnAnyInterstitialReady()
{
    // With the empty place no click counter moves.
    if (IsAnyInterstitialReady({}, false))
        emit _events.InterstitialReady();
}

IAdsPlatform* AdsManager::FirstPlatform(bool (IAdsPlatform::*isReady)() const) const
{
    // The order of the platform list is the priority: a later platform is used only while the
    // earlier ones are not ready.
    const auto found = std::ranges::find_if(_adsPlatforms, isReady);
    return found == _adsPlatforms.end() ? nullptr : *found;
}

void AdsManager::DisableAd()
{
    _settings.interstitialEnabled = false;
    // The exchange lets only the first call hide the banners. Rewarded ads stay enabled, since the
    // player asks for those.
    if (std::exchange(_settings.bannerEnabled, false))
        HideBanners();
}

// Banners

std::optional<BannerOffsets> AdsManager::GetBannerOffsets() const
{
    for (const IAdsPlatform* platform : _adsPlatforms) {
        if (auto offsets = platform->GetBannerOffset())
            return offsets;
    }
    return std::nullopt;
}

bool AdsManager::IsBannerReady(const QString& place) const
{
    if (!_settings.bannerEnabled) {
        Info("AdsManager IsBannerReady _bannerEnabled false");
        return false;
    }
    return IsEnabledIn(_settings.adsPlacesBanner, place) && FirstPlatform(&IAdsPlatform::IsBannerReady);
}

void AdsManager::ShowBanner(const QString& place)
{
    Info(Engine::Format("AdsManager ShowBanner _bannerEnabled {0} adsPlaceName {1}", _settings.bannerEnabled,
                        place));
    if (!IsBannerReady(place) || IsTestDevice())
        return;
    IAdsPlatform* platform = FirstPlatform(&IAdsPlatform::IsBannerReady);
    if (!platform) {
        Warning("AdsManager: no any banner ads ready");
        return;
    }
    // IsBannerReady has already refused an unlisted name, so LastEntry cannot return null here.
    // The empty place takes the default type and position.
    const AdsPlaceBanner entry =
        place.isEmpty() ? AdsPlaceBanner() : *LastEntry(_settings.adsPlacesBanner, place);
    platform->ShowBanner(entry.BannerType, entry.Position, place);
    _currentBannerAdsPlace = place;
    _bannerShowed = true;
    emit _events.BannerShowed();
}

void AdsManager::HideBanners()
{
    Info("AdsManager HideBanner");
    if (IsTestDevice())
        return;
    for (IAdsPlatform* platform : _adsPlatforms)
        platform->HideBanners();
    _bannerShowed = false;
}

// Interstitials

bool AdsManager::InterstitialPlaceAllows(const QString& place)
{
    if (!_settings.interstitialEnabled) {
        Info("AdsManager IsInterstitialReady _interstitialEnabled false");
        return false;
    }
    // Checked before the counters, so a call made during the pause does not count as a click.
    if (_timerInterstitial > 0) {
        Info("AdsManager IsInterstitialReady _timerInterstitial not ended");
        return false;
    }
    if (place.isEmpty())
        return true;

    bool found = false;
    for (std::size_t index = 0; index < _settings.adsPlacesInterstitial.size(); ++index) {
        const AdsPlaceInterstitial& entry = _settings.adsPlacesInterstitial[index];
        if (entry.Name != place)
            continue;
        if (!entry.Enabled)
            return false;
        // With ClicksNeedToShow at 2, the first two calls raise the counter to 1 and 2 and are
        // refused; the third passes. A value of 0 passes at once.
        if (int& clicks = _interstitialClickCounters[index]; clicks < entry.ClicksNeedToShow) {
            ++clicks;
            return false;
        }
        // The loop goes on, because a further entry of the same name may still refuse.
        found = true;
    }
    if (!found)
        WarnOfUnknownPlace(place);
    return found;
}

bool AdsManager::IsAnyInterstitialReady(const QString& place, bool /*increaseCounter*/)
{
    if (!InterstitialPlaceAllows(place))
        return false;
    if (FirstPlatform(&IAdsPlatform::IsInterstitialReady))
        return true;
    Info("AdsManager IsInterstitialReady no any network ready");
    return false;
}

void AdsManager::ShowInterstitial(const QString& place)
{
    Info("AdsManager: ShowInterstitial ");
    if (!InterstitialPlaceAllows(place) || IsTestDevice())
        return;
    IAdsPlatform* platform = FirstPlatform(&IAdsPlatform::IsInterstitialReady);
    if (!platform) {
        Warning("AdsManager: no any interstitial ads ready");
        return;
    }
    platform->ShowInterstitial(place);
    emit _events.InterstitialShowed();
    // The pause starts when the ad is requested, not when it closes.
    _timerInterstitial = _settings.interstitialInterval;
}

// Rewarded ads

bool AdsManager::RewardedPlaceAllows(const QString& place) const
{
    return _settings.rewardedEnabled && IsEnabledIn(_settings.adsPlacesRewarded, place);
}

int AdsManager::MinutesInterval(const QString& place) const
{
    const AdsPlaceRewarded* entry = LastEntry(_settings.adsPlacesRewarded, place);
    return entry ? entry->MinutesInterval : 0;
}

bool AdsManager::IsAnyRewardedReady(const QString& place) const
{
    return RewardedPlaceAllows(place) && FirstPlatform(&IAdsPlatform::IsRewardedReady);
}

void AdsManager::ShowRewarded(const QString& place, const QString& customReward,
                              std::function<void()> onSuccess, std::function<void()> onFailure)
{
    Info(Engine::Format("AdsManager: ShowRewarded : _rewardedEnabled {0}", _settings.rewardedEnabled));
    // A refusal here runs neither action and leaves the previous request's data in place, so
    // callers must not count on an answer.
    if (!RewardedPlaceAllows(place) || IsTestDevice())
        return;
    // Stored before the platform is called, since a platform may answer from inside ShowRewarded.
    // A new request replaces the old one, whose actions are then dropped.
    _currentAdsPlace = place;
    _currentCustomReward = customReward;
    _currentOnSuccess = std::move(onSuccess);
    _currentOnFailure = std::move(onFailure);

    IAdsPlatform* platform = FirstPlatform(&IAdsPlatform::IsRewardedReady);
    if (!platform) {
        Warning("AdsManager: no any reward ads ready");
        emit _events.RewardErrorShowed(place);
        return;
    }
    platform->ShowRewarded(place);
    // Only places with an interval need the date. It is stamped at the request, so an ad that is
    // cancelled also starts the wait.
    if (MinutesInterval(place) > 0)
        Engine::Preferences::SetString(RewardDateKey(place), Engine::Time::LocalNow().toString(Qt::ISODate));
}

std::chrono::seconds AdsManager::GetTimeForRewardedReady(const QString& place) const
{
    const std::chrono::seconds interval = std::chrono::minutes(MinutesInterval(place));
    if (interval <= 0s) {
        if (RewardedPlaceAllows(place))
            return kNoWait;
        const QTime now = Engine::Time::UtcNow().time();
        return 24h - std::chrono::hours(now.hour()) + 60min - std::chrono::minutes(now.minute());
    }

    const auto last =
        QDateTime::fromString(Engine::Preferences::GetString(RewardDateKey(place)), Qt::ISODate);
    // Both times are local. Without a valid stored date secsTo gives 0, which would look like a
    // show just now; the isValid test below prevents that.
    const std::chrono::seconds passed(last.secsTo(Engine::Time::LocalNow()));
    // A show that lies in the future was stamped by a clock that has since been put back.
    const bool waiting = last.isValid() && passed >= 0s && passed < interval;
    // With a 30 minute interval and a show 10 minutes ago, 1800 - 600 leaves 1200 s. At exactly
    // 1800 s passed the wait is over.
    return waiting ? interval - passed : kNoWait;
}

QString AdsManager::GetAdsPlaceRewardString(const QString& place) const
{
    const AdsPlaceRewarded* entry = LastEntry(_settings.adsPlacesRewarded, place);
    return entry ? entry->Reward : QString();
}

int AdsManager::GetAdsPlaceRewardInt(const QString& place) const
{
    // An unlisted place, or a reward that is not a whole number, gives 0, for which AdsButton
    // credits no coins.
    return GetAdsPlaceRewardString(place).toInt();
}

} // namespace Tessaly::Ads
