/*
 * Stands in for an ad network by logging a warning on each call. It reports interstitials and
 * rewarded ads as ready but never a banner, so the manager can choose it for the first two kinds
 * only.
 */
#include "economy/ads/AdMobAdsPlatform.h"

#include "engine/core/Console.h"

namespace Tessaly::Ads {
namespace {

void WarnOfMissingSdk()
{
    Engine::Console::Warning("Missed SDK_ADMOB in script defined symbols");
}

} // namespace

void AdMobAdsPlatform::Init(bool /*testing*/)
{
    WarnOfMissingSdk();
}

bool AdMobAdsPlatform::IsInterstitialReady() const
{
    WarnOfMissingSdk();
    return true;
}

void AdMobAdsPlatform::ShowInterstitial(const QString& /*place*/)
{
    WarnOfMissingSdk();
}

bool AdMobAdsPlatform::IsRewardedReady() const
{
    WarnOfMissingSdk();
    return true;
}

void AdMobAdsPlatform::ShowRewarded(const QString& /*place*/)
{
    WarnOfMissingSdk();
    // Emitted inside the call, so the caller must have stored its place and callbacks before it
    // asks for the ad.
    emit RewardCompleted();
}

bool AdMobAdsPlatform::IsBannerReady() const
{
    WarnOfMissingSdk();
    return false;
}

void AdMobAdsPlatform::ShowBanner(BANNER_TYPE /*bannerType*/, BANNER_POS /*bannerPosition*/,
                                  const QString& /*place*/)
{
    WarnOfMissingSdk();
}

void AdMobAdsPlatform::HideBanners()
{
    WarnOfMissingSdk();
}

std::optional<BannerOffsets> AdMobAdsPlatform::GetBannerOffset() const
{
    WarnOfMissingSdk();
    return std::nullopt;
}

} // namespace Tessaly::Ads
