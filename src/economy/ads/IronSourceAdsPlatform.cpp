/*
 * Adapts the mediation agent to IAdsPlatform. Most agent events are not passed on at once: they
 * are gathered in _delayedAction, and OnFrame starts Replay, which waits a moment and then runs
 * the batch. A rewarded show goes through that queue twice, first to open the ad and then to
 * settle its single outcome from the flags that the agent's events have set. Banners are loaded on
 * request and displayed when the load reports back, while interstitials are reloaded after each
 * closing or failed load.
 */
#include "economy/ads/IronSourceAdsPlatform.h"

#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "framework/ui/ScreenUtility.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

#include <array>

namespace Tessaly::Ads {
namespace {

using Engine::Console::Info;
using Platform::IAdMediation;
using Self = IronSourceAdsPlatform;

constexpr double kReplaySeconds = 0.2;
constexpr double kLoadRetrySeconds = 5;
constexpr double kBaseDpi = 160;
constexpr std::array kPositionNames{"TOP", "BOTTOM", "NONE"};
constexpr std::array kTypeNames{"BANNER", "SMART", "RECTANGLE", "NONE"};

IAdMediation& Agent()
{
    return Platform::Get<IAdMediation>();
}

// BANNER and NONE both end up as Standard.
IAdMediation::BannerSize SizeOf(BANNER_TYPE type)
{
    using enum IAdMediation::BannerSize;
    if (type == BANNER_TYPE::RECTANGLE)
        return Rectangle;
    return type == BANNER_TYPE::SMART ? Smart : Standard;
}

} // namespace

void IronSourceAdsPlatform::Init(bool /*testing*/)
{
    const QString appId = Platform::Get<Platform::IDevice>().IsAndroid() ? AppIDAndroid : AppIDIos;
    IAdMediation* agent = &Agent();
    if (Engine::App::IsDebugBuild())
        agent->ValidateIntegration();

    // Before any unit starts, since it may have an ad at once.
    const auto subscribe = [&](auto callback, auto handler) {
        // A repeated Init adds no second connection. Qt can only tell duplicates apart for member
        // functions, so the handlers must not become lambdas.
        connect(agent, callback, this, handler, Qt::UniqueConnection);
    };
    subscribe(&IAdMediation::interstitialReady, &Self::InterstitialAdReadyEvent);
    subscribe(&IAdMediation::interstitialClosed, &Self::InterstitialAdClosedEvent);
    subscribe(&IAdMediation::interstitialLoadFailed, &Self::InterstitialAdLoadFailedEvent);
    subscribe(&IAdMediation::rewardedVideoClosed, &Self::RewardedVideoAdClosedEvent);
    subscribe(&IAdMediation::rewardedVideoAvailabilityChanged, &Self::RewardedVideoAvailabilityChangedEvent);
    subscribe(&IAdMediation::rewardedVideoRewarded, &Self::RewardedVideoAdRewardedEvent);
    subscribe(&IAdMediation::rewardedVideoShowFailed, &Self::RewardedVideoAdShowFailedEvent);

    agent->Init(appId, IAdMediation::Unit::Interstitial);
    // The first load is asked for here; later ones follow from the closed and load-failed events.
    LoadInterstitial();
    agent->Init(appId, IAdMediation::Unit::Banner);
    agent->Init(appId, IAdMediation::Unit::RewardedVideo);
    agent->Init(appId, IAdMediation::Unit::Offerwall);
    Info("IronSourceService Initialized");
}

void IronSourceAdsPlatform::OnAppPaused(bool paused)
{
    Agent().SetPaused(paused);
}

// Gathering and replay

void IronSourceAdsPlatform::Gather(std::function<void()> action)
{
    _delayedAction.push_back(std::move(action));
}

void IronSourceAdsPlatform::GatherEvent(void (IAdsPlatform::*event)())
{
    Gather(std::bind_front(event, this));
}

void IronSourceAdsPlatform::OnFrame()
{
    // While a replay is waiting or running, new actions just join the queue, so two batches never
    // overlap.
    if (!_delayedAction.empty() && !_invokig)
        StartRoutine(Replay());
}

Engine::Routine IronSourceAdsPlatform::Replay()
{
    _invokig = true;
    // Real time, because an ad is often asked for from a popup that has stopped the game's.
    co_await Engine::RealSeconds(kReplaySeconds);
    // What the batch itself gathers makes the next one.
    for (const auto& action : std::exchange(_delayedAction, {}))
        action();
    // Cleared only after the batch, so actions gathered by it wait for a later frame and another
    // 0.2 seconds.
    _invokig = false;
}

// Interstitials

bool IronSourceAdsPlatform::IsInterstitialReady() const
{
    return Agent().IsInterstitialReady();
}

void IronSourceAdsPlatform::ShowInterstitial(const QString& place)
{
    Info("IronSourceService ShowInterstetial");
    if (IsInterstitialReady())
        Agent().ShowInterstitial(place);
}

void IronSourceAdsPlatform::LoadInterstitial()
{
    Agent().LoadInterstitial();
}

void IronSourceAdsPlatform::InterstitialAdReadyEvent()
{
    Info("InterstitialAdReadyEvent event received ");
    GatherEvent(&Self::InterstitialReady);
}

void IronSourceAdsPlatform::InterstitialAdClosedEvent()
{
    LoadInterstitial();
}

void IronSourceAdsPlatform::InterstitialAdLoadFailedEvent(const QString& error)
{
    Info("InterstitialAdLoadFailedEvent event received " + error);
    // A failed retry raises the same event again, so loading is tried every 5 seconds until it
    // succeeds.
    CallLater(kLoadRetrySeconds, [this] { LoadInterstitial(); });
}

// Rewarded videos

bool IronSourceAdsPlatform::IsRewardedReady() const
{
    return Agent().IsRewardedVideoAvailable();
}

void IronSourceAdsPlatform::ShowRewarded(const QString& place)
{
    Info("IronSourceService ShowRewardedAd");
    // No signal is raised on this path, so a caller gets no outcome to wait for.
    if (!IsRewardedReady()) {
        Info("Reward ad is not available yet");
        return;
    }
    _delayedAdsPlaceName = place;
    // A second tap joins the show that is under way.
    if (std::exchange(_rewardedUnderWay, true))
        return;
    ++_rewardedShows;
    // Raised before the queued show, so listeners react to the tap without the replay delay.
    emit RewardStarted();
    Gather([this] { ShowRewardedDelayed(); });
}

void IronSourceAdsPlatform::ShowRewardedDelayed()
{
    // Reset right before the show, so that an earlier ad's result does not decide this one.
    _rewardWasGetted = false;
    _rewardedFailed = false;
    Agent().ShowRewardedVideo(_delayedAdsPlaceName);
}

void IronSourceAdsPlatform::RewardedVideoAvailabilityChangedEvent(bool available)
{
    Info(Engine::Format("HandleRewardBasedVideoLoaded event received availible={0}", available));
    if (available)
        GatherEvent(&Self::RewardReady);
}

void IronSourceAdsPlatform::RewardedVideoAdRewardedEvent()
{
    Info("HandleRewardBasedVideoRewarded event received");
    // Set at once rather than at the replay, so a closing event that comes later sees the reward
    // and gathers nothing.
    _rewardWasGetted = true;
    GatherOutcome();
}

void IronSourceAdsPlatform::RewardedVideoAdClosedEvent()
{
    Info("HandleRewardBasedVideoClosed event received");
    if (!_rewardWasGetted)
        GatherOutcome();
}

void IronSourceAdsPlatform::RewardedVideoAdShowFailedEvent()
{
    Info("HandleRewardBasedVideoFailedToLoad event received");
    _rewardedFailed = true;
    GatherOutcome();
}

// The outcome is settled at the replay, by when a reward that trails the closing has come in.
void IronSourceAdsPlatform::GatherOutcome()
{
    // Several events may gather an outcome for one show, but the first to run clears
    // _rewardedUnderWay and the rest return. If closing comes first and the reward 0.1 seconds
    // later, the closing's action already finds the reward flag set and reports completion. The
    // captured number drops leftovers: an action from show 3 does nothing once show 4 has begun.
    Gather([this, show = _rewardedShows] {
        if (show != _rewardedShows || !std::exchange(_rewardedUnderWay, false))
            return;
        if (_rewardWasGetted)
            emit RewardCompleted();
        else if (_rewardedFailed)
            emit RewardErrorShowed();
        else
            emit RewardCanceled();
    });
}

// Banners

void IronSourceAdsPlatform::ShowBanner(BANNER_TYPE bannerType, BANNER_POS bannerPosition,
                                       const QString& place)
{
    Info(Engine::Format("IronSourceService ShowBanner bannerPosition {0} bannerType {1}",
                        kPositionNames[static_cast<std::size_t>(bannerPosition) % kPositionNames.size()],
                        kTypeNames[static_cast<std::size_t>(bannerType) % kTypeNames.size()]));
    if (_bannerShowed) {
        HideBanners();
    } else if (_bannerLoaded == bannerType && bannerType != BANNER_TYPE::NONE) {
        DisplayBanner();
        return;
    }

    // Must follow HideBanners, which resets position and type to NONE.
    _bannerShowedPosition = bannerPosition;
    _bannerShowedType = bannerType;
    _bannerShowedSize = SizeOf(bannerType);
    // A second request during a load replaces the first handler, so one load signal does not
    // display the banner twice.
    disconnect(_bannerLoading);
    _bannerLoading = connect(&Agent(), &IAdMediation::bannerLoaded, this, &Self::BannerAdLoadedEvent);
    Agent().LoadBanner(_bannerShowedSize, bannerPosition == BANNER_POS::TOP ? Qt::TopEdge : Qt::BottomEdge,
                       place);
}

void IronSourceAdsPlatform::BannerAdLoadedEvent()
{
    Info("IronSourceService BannerAdLoadedEvent");
    // Later load signals are ignored until ShowBanner connects again.
    disconnect(_bannerLoading);
    _bannerLoaded = _bannerShowedType;
    DisplayBanner();
}

void IronSourceAdsPlatform::DisplayBanner()
{
    Info("IronSourceService DisplayBanner");
    Agent().DisplayBanner();
    _bannerShowed = true;
    // Listeners read the offsets when the signal is replayed, so they see the state of that
    // moment, not of this call.
    GatherEvent(&Self::RectChanged);
}

void IronSourceAdsPlatform::HideBanners()
{
    Info("IronSourceService HideBanners ");
    // Drops a load still under way; otherwise its banner would appear after the hiding.
    disconnect(_bannerLoading);
    Agent().DestroyBanner();
    _bannerShowed = false;
    _bannerShowedPosition = BANNER_POS::NONE;
    _bannerShowedType = BANNER_TYPE::NONE;
    _bannerLoaded = BANNER_TYPE::NONE;
    GatherEvent(&Self::RectChanged);
}

std::optional<BannerOffsets> IronSourceAdsPlatform::GetBannerOffset() const
{
    const int dp = IAdMediation::StripDp(_bannerShowedSize, Utils::ScreenUtility::IsTablet());
    // At 320 dpi a strip of 50 dp takes 320 / 160 * 50 = 100 pixels; fractions are cut off.
    const int pixels = static_cast<int>(Engine::Stage::Instance().Dpi() / kBaseDpi * dp);
    const auto at = [&](BANNER_POS edge) {
        return _bannerShowed && _bannerShowedPosition == edge ? pixels : 0;
    };
    // Both edges are present in the map, with 0 where no banner sits, so the optional is filled
    // even when nothing shows.
    return BannerOffsets{{BANNER_POS::TOP, at(BANNER_POS::TOP)},
                         {BANNER_POS::BOTTOM, at(BANNER_POS::BOTTOM)}};
}

} // namespace Tessaly::Ads
