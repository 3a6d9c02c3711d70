// What is the same for every player: the catalogue, the configuration and the downloads.
#include "server/Files.h"
#include "server/api/Route.h"
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

namespace Server {

namespace {

// PatternsId and PatternsAvalibleForAds run in parallel: patterns 7 and 8, of which 8 is for ads,
// give [7,8] and [0,1]. If no pattern is for ads, the second list stays empty instead of holding
// zeros.
Json AlbumJson(const Album& album, std::size_t order)
{
    std::vector<int> ids;
    std::vector<int> forAds;
    for (const Pattern& pattern : album.patterns) {
        ids.push_back(pattern.id);
        if (album.HasPatternsForAds())
            forAds.push_back(pattern.forAd ? 1 : 0);
    }
    // Without a discount, the price and end time go out as 0, and HasDiscount and HasEndDiscount
    // tell the game to disregard them. A discount without an end also sends 0 as its end time.
    const Discount discount = album.discount.value_or(Discount());
    return {{"Id", album.id},
            {"OrderId", order},
            {"PatternsId", ids},
            {"Iconid", ""},
            {"Name", album.name},
            {"Price", album.price},
            {"HasDiscount", album.discount.has_value()},
            {"NewPrice", discount.price},
            {"HasEndDiscount", discount.endsAt.has_value()},
            {"discountEndTime", discount.endsAt.value_or(0)},
            {"New", album.isNew},
            {"Hot", album.hot},
            {"Local", false},
            {"AdsAvailable", album.adsToUnlock > 0},
            {"AdsAmount", album.adsToUnlock},
            {"PatternsAvalibleForAds", forAds}};
}

// Just the id, size, colours and hidden flag come from the pattern. The progress members are fixed
// starting values, the same for every player.
Json MetaJson(const Pattern& pattern)
{
    return {{"Updated", true},          {"ProgressChecked", false},
            {"patternState", 0},        {"boostersUsed", WalletJson({})},
            {"timeSpendInPattern", 0},  {"PatternId", pattern.id},
            {"Category", ""},           {"LastModified", 0},
            {"Hidden", pattern.hidden}, {"Width", pattern.width},
            {"Height", pattern.height}, {"ColorsAmount", pattern.colors},
            {"IsCustom", false},        {"IsTutorial", pattern.id == kTutorialPatternId}};
}

Response GetCategories(const Call& call)
{
    const Catalogue& catalogue = call.content.GetCatalogue();
    // An explicit array, so that an empty catalogue answers [] and not null.
    Json categories = Json::array();
    for (const Category& category : catalogue.categories) {
        // The size is read before the entry is added, so OrderId counts 0, 1, 2 in catalogue
        // order; the albums below get theirs the same way.
        categories.push_back({{"Name", category.name},
                              {"Id", category.id},
                              {"OrderId", categories.size()},
                              {"Albums", category.albums},
                              {"OneAlbum", category.oneAlbum}});
    }
    Json albums = Json::array();
    for (const Album& album : catalogue.albums)
        albums.push_back(AlbumJson(album, albums.size()));
    return EventReply({{"categories", categories}, {"albums", albums}, {"customPatterns", Json::array()}});
}

Response GetActivePatterns(const Call& call)
{
    Json metas = Json::array();
    std::set<int> answered;
    for (const int id : call.attributes.Integers("patternsIds")) {
        // Unknown ids and repeats are left out without an error, so the answer can be shorter than
        // the request: [5,5,9] with 9 unknown gives one entry, for 5.
        const Pattern* pattern = call.content.GetCatalogue().FindPattern(id);
        if (pattern && answered.insert(id).second)
            metas.push_back(MetaJson(*pattern));
    }
    return EventReply({{"patternsMeta", metas}});
}

Response GetPropertySet(const Call& call)
{
    return Reply(call.content.ReadPropertySet(call.name));
}

Response GetRemoteConfig(const Call& call)
{
    return Reply(call.content.ReadRemoteConfig());
}

Response GetDownloadable(const Call& call)
{
    // Looked up before the address is given out, so an unknown name fails here with NotFound.
    // GetFile later resolves the same name by the same lookup, on an open route that needs no
    // token.
    const Downloadable file = call.content.FindDownloadable(call.name);
    return Reply({{"url", call.request.origin + "/files/" + call.name}, {"lastModified", file.lastModified}});
}

Response GetFile(const Call& call)
{
    const Downloadable file = call.content.FindDownloadable(call.name);
    return {.body = ReadFile(file.path), .contentType = file.contentType};
}

Response Ping(const Call&)
{
    return EmptyReply();
}

// The table has static storage, so the span that ContentRoutes returns stays valid for the whole
// run.
constexpr Route kRoutes[] = {
    {"GET", "/ping", Access::Open, Ping},
    {"POST", "/events/GetCategories", Access::Player, GetCategories},
    {"POST", "/events/GetActivePatterns", Access::Player, GetActivePatterns},
    {"GET", "/property-sets/*", Access::Player, GetPropertySet},
    {"GET", "/remote-config", Access::Open, GetRemoteConfig},
    {"GET", "/downloadables/*", Access::Player, GetDownloadable},
    {"GET", "/files/*", Access::Open, GetFile},
};

} // namespace

std::span<const Route> ContentRoutes()
{
    return kRoutes;
}

} // namespace Server
