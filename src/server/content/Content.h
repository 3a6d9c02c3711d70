// The built content folder. The catalogue is read once; the rest is read when asked for, so that a changed
// price reaches the game and the backend's rules together.
#pragma once

#include "server/Json.h"
#include "server/content/Catalogue.h"
#include "server/rules/DailyBonus.h"
#include "server/rules/Settings.h"

#include <filesystem>

namespace Server {

struct Downloadable
{
    std::filesystem::path path;
    std::string contentType;
    std::int64_t lastModified = 0;
};

class Content
{
public:
    // Discounts end a number of hours after firstStart. Throws std::runtime_error without a catalogue.
    Content(std::filesystem::path folder, std::int64_t firstStart);

    const Catalogue& GetCatalogue() const { return _catalogue; }
    Settings ReadSettings() const;
    DailyBonus ReadDailyBonus() const;
    Json ReadRemoteConfig() const;

    // Both throw NotFound for an unknown code.
    Json ReadPropertySet(const std::string& code) const;
    Downloadable FindDownloadable(const std::string& code) const;

private:
    std::filesystem::path PropertySetPath(const std::string& code) const;

    std::filesystem::path _folder;
    Catalogue _catalogue;
};

} // namespace Server
