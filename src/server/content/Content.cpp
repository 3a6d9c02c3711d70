/*
 * Turns the JSON files of the content folder into the types that the routes and the rules work
 * with. The constructor parses the catalogue once and keeps it, while the other methods go back to
 * the disk at each call and store nothing. Settings, daily bonus and remote configuration fall
 * back to defaults or to nothing when their file is missing, whereas a property set or
 * downloadable asked for by its code throws NotFound.
 */
#include "server/content/Content.h"

#include "server/Failure.h"
#include "server/Files.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace Server {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::string_view kBundleSuffix = "_Android";

// A missing file reads as an empty object.
Json ReadOptionalJson(const fs::path& path)
{
    // Only absence is forgiven: a file that exists but holds malformed JSON still throws.
    return fs::exists(path) ? Json::parse(ReadFile(path)) : Json::object();
}

// at() makes the id, size and colours mandatory, so an entry without them fails the whole
// catalogue; the two flags default to false.
Pattern ReadPattern(const Json& entry)
{
    return {.id = entry.at("id"),
            .width = entry.at("width"),
            .height = entry.at("height"),
            .colors = entry.at("colors"),
            .hidden = entry.value("hidden", false),
            .forAd = entry.value("forAd", false)};
}

Discount ReadDiscount(const Json& entry, std::int64_t firstStart)
{
    Discount discount;
    discount.price = entry.at("price");
    // With endsAfterHours 48 the discount ends at firstStart + 172800. The product is computed in
    // 64 bits, and without the member the end stays empty.
    if (entry.contains("endsAfterHours"))
        discount.endsAt = firstStart + entry.at("endsAfterHours").get<int>() * kSecondsPerHour;
    return discount;
}

Album ReadAlbum(const Json& entry, std::int64_t firstStart)
{
    Album album;
    album.id = entry.at("id");
    album.name = entry.at("name");
    album.price = entry.at("price");
    album.isNew = entry.value("new", false);
    album.hot = entry.value("hot", false);
    album.adsToUnlock = entry.value("adsToUnlock", 0);
    if (entry.contains("discount"))
        album.discount = ReadDiscount(entry.at("discount"), firstStart);
    for (const Json& pattern : entry.at("patterns"))
        album.patterns.push_back(ReadPattern(pattern));
    return album;
}

Catalogue ReadCatalogue(const fs::path& path, std::int64_t firstStart)
{
    try {
        const Json root = Json::parse(ReadFile(path));
        Catalogue catalogue;
        for (const Json& entry : root.at("categories")) {
            catalogue.categories.push_back({.id = entry.at("id"),
                                            .name = entry.at("name"),
                                            .albums = entry.at("albums"),
                                            .oneAlbum = entry.value("oneAlbum", false)});
        }
        for (const Json& entry : root.at("albums"))
            catalogue.albums.push_back(ReadAlbum(entry, firstStart));
        catalogue.tutorial = ReadPattern(root.at("tutorial"));
        return catalogue;
    } catch (const Json::exception& error) {
        // Adds the path, which a JSON error does not mention; exceptions of other kinds pass
        // through unchanged.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

// A day's entry is a whole wallet, of which the calendar shows the first positive count in this order.
Reward ReadDayReward(const Json& wallet)
{
    // A day with 0 Coins, 2 Bombs and 1 Shields yields 2 Bombs, and the Shields are dropped.
    for (const Currency currency :
         {Currency::Coins, Currency::Bombs, Currency::Shields, Currency::Cleaners}) {
        if (const int amount = wallet.value(NameOf(currency), 0); amount > 0)
            return {currency, amount};
    }
    // A day without a positive count still gives a default reward, so the days after it keep their
    // places in the calendar.
    return {};
}

} // namespace

// The catalogue is read through _folder, as the parameter has been moved from by then. This relies
// on _folder being declared before _catalogue in the class.
Content::Content(fs::path folder, std::int64_t firstStart)
    : _folder(std::move(folder)), _catalogue(ReadCatalogue(_folder / "catalogue.json", firstStart))
{
}

Settings Content::ReadSettings() const
{
    const Json config =
        ReadOptionalJson(PropertySetPath("generalset")).value("GeneralGameConfig", Json::object());
    // Each member falls back by itself, so a file that sets just BombPrice leaves the other
    // defaults in force. A value of the wrong type throws instead of falling back.
    const Settings defaults;
    return {.shareReward = config.value("ShareReward", defaults.shareReward),
            .bombPrice = config.value("BombPrice", defaults.bombPrice),
            .bombAmount = config.value("BombAmount", defaults.bombAmount),
            .shieldPrice = config.value("ShieldPrice", defaults.shieldPrice),
            .unstitchPrice = config.value("UnstitchPrice", defaults.unstitchPrice),
            .showTutorial = config.value("ShowTutorial", defaults.showTutorial)};
}

DailyBonus Content::ReadDailyBonus() const
{
    DailyBonus bonus;
    // A missing file is an empty object, so the loop does not run and the bonus has no days.
    // Otherwise the first promo that has "meta" and the Id "Daily" is used, and later ones are
    // ignored.
    for (const Json& promo : ReadOptionalJson(PropertySetPath("Promos"))) {
        if (!promo.contains("meta") || promo.value("Id", "") != "Daily")
            continue;
        const Json& meta = promo.at("meta");
        bonus.haveToBeInRow = meta.value("haveToBeInRow", false);
        for (const Json& day : meta.value("rewards", Json::array()))
            bonus.days.push_back(ReadDayReward(day));
        break;
    }
    return bonus;
}

Json Content::ReadRemoteConfig() const
{
    Json values = ReadOptionalJson(_folder / "remote-config.json");
    for (Json& value : values) {
        // Makes every value a text: 5 becomes "5" and true becomes "true". Texts are left alone,
        // since dump would put a second pair of quotes around them.
        if (!value.is_string())
            value = value.dump();
    }
    return values;
}

Json Content::ReadPropertySet(const std::string& code) const
{
    const fs::path path = PropertySetPath(code);
    if (!fs::is_regular_file(path))
        throw NotFound("property set " + code);
    return Json::parse(ReadFile(path));
}

Downloadable Content::FindDownloadable(const std::string& code) const
{
    Downloadable file;
    if (SafeName(code).ends_with(kBundleSuffix)) {
        // "castle_Android" leads to bundles/castle.json, while plain "castle" leads to
        // pictures/castle.png.
        file.path = _folder / "bundles" / (code.substr(0, code.size() - kBundleSuffix.size()) + ".json");
        file.contentType = "application/json";
    } else {
        file.path = _folder / "pictures" / (code + ".png");
        file.contentType = "image/png";
    }
    if (!fs::is_regular_file(file.path))
        throw NotFound("downloadable " + code);
    // The file clock's epoch depends on the platform, so the time is converted to the system clock
    // before it is counted in whole seconds since 1970.
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file.path));
    file.lastModified = std::chrono::floor<std::chrono::seconds>(written).time_since_epoch().count();
    return file;
}

// Used for the codes fixed in this class as well as for requested ones: "generalset" leads to
// property-sets/generalset.json. It does not check that the file exists; that is left to the
// callers.
fs::path Content::PropertySetPath(const std::string& code) const
{
    return _folder / "property-sets" / (SafeName(code) + ".json");
}

} // namespace Server
