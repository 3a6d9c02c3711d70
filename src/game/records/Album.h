#pragma once

#include <QString>

#include <vector>

/// One album of the catalogue, or the list of the player's imported patterns.
struct Album
{
    int Id = 0;
    int OrderId = 0;
    std::vector<int> PatternsId;
    QString Iconid;
    QString Name;
    int Price = 0;
    bool HasDiscount = false;
    int NewPrice = 0;
    bool HasEndDiscount = false;
    /// In seconds since 1970, UTC.
    qint64 discountEndTime = 0;
    bool New = false;
    bool Hot = false;
    bool Local = false;
    /// Watching AdsAmount rewarded ads unlocks the album.
    bool AdsAvailable = false;
    int AdsAmount = 0;
    /// The patterns that one ad each unlocks.
    std::vector<int> PatternsAvalibleForAds;

    bool operator==(const Album&) const = default;

    /// Whether NewPrice applies now.
    bool DiscountAvailable() const;
    /// The price less the share of the patterns that the player has already unlocked one by one.
    int GetPriceWithOwnedPatterns(const std::vector<int>& patternsOwned) const;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("OrderId", self.OrderId);
        field("PatternsId", self.PatternsId);
        field("Iconid", self.Iconid);
        field("Name", self.Name);
        field("Price", self.Price);
        field("HasDiscount", self.HasDiscount);
        field("NewPrice", self.NewPrice);
        field("HasEndDiscount", self.HasEndDiscount);
        field("discountEndTime", self.discountEndTime);
        field("New", self.New);
        field("Hot", self.Hot);
        field("Local", self.Local);
        field("AdsAvailable", self.AdsAvailable);
        field("AdsAmount", self.AdsAmount);
        field("PatternsAvalibleForAds", self.PatternsAvalibleForAds);
    }
};
