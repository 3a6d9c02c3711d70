// The categories, albums and patterns on offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Server {

inline constexpr int kTutorialPatternId = 33;
// From this id up, pattern data is accepted for saving without an entry in the catalogue.
inline constexpr int kFirstImportedPatternId = 100000;

struct Pattern
{
    int id = 0;
    int width = 0;
    int height = 0;
    int colors = 0;
    bool hidden = false;
    bool forAd = false;
};

struct Discount
{
    int price = 0;
    // In seconds, counted from the first start; empty for a discount without an end.
    std::optional<std::int64_t> endsAt;
};

struct Album
{
    int id = 0;
    std::string name;
    int price = 0;
    std::optional<Discount> discount;
    bool isNew = false;
    bool hot = false;
    // 0 means that ads are not offered for the album.
    int adsToUnlock = 0;
    std::vector<Pattern> patterns;

    bool HasPatternsForAds() const;
    bool OffersForAd(int patternId) const;
};

struct Category
{
    int id = 0;
    std::string name;
    // Ids to look up with FindAlbum, not positions in Catalogue::albums.
    std::vector<int> albums;
    bool oneAlbum = false;
};

struct Catalogue
{
    std::vector<Category> categories;
    std::vector<Album> albums;
    // Kept apart from the albums; FindPattern knows it, but a walk over the albums misses it.
    Pattern tutorial;

    const Album* FindAlbum(int id) const;
    const Pattern* FindPattern(int id) const;
};

} // namespace Server
