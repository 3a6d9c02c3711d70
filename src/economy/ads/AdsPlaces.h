#pragma once

#include <QString>

#include <map>

// The entries of the ads service's place tables, and how banners are described.

namespace Tessaly::Ads {

enum class BANNER_POS { TOP, BOTTOM, NONE };
enum class BANNER_TYPE { BANNER, SMART, RECTANGLE, NONE };

/// The window pixels that a banner takes at each edge.
using BannerOffsets = std::map<BANNER_POS, int>;

struct AdsPlaceRewarded
{
    QString Name;
    /// The amount or word that is shown and granted.
    QString Reward;
    /// The wait between two ads of this place; 0 for none.
    int MinutesInterval = 0;
    bool Enabled = false;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("Reward", self.Reward);
        field("MinutesInterval", self.MinutesInterval);
        field("Enabled", self.Enabled);
    }
};

struct AdsPlaceInterstitial
{
    QString Name;
    /// How many requests of a run are swallowed before the place starts showing.
    int ClicksNeedToShow = 0;
    bool Enabled = false;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("ClicksNeedToShow", self.ClicksNeedToShow);
        field("Enabled", self.Enabled);
    }
};

struct AdsPlaceBanner
{
    QString Name;
    BANNER_TYPE BannerType = BANNER_TYPE::BANNER;
    BANNER_POS Position = BANNER_POS::BOTTOM;
    bool Enabled = false;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("BannerType", self.BannerType);
        field("Position", self.Position);
        field("Enabled", self.Enabled);
    }
};

} // namespace Tessaly::Ads
