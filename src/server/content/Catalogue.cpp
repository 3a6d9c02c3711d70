/*
 * Finds albums and patterns by id with linear searches that stop at the first match and give null
 * when there is none. The pointers lead into the catalogue's own vectors, so they hold only while
 * it lives unchanged.
 */
#include "server/content/Catalogue.h"

#include <algorithm>

namespace Server {

namespace {

template <typename Entry>
const Entry* FindById(const std::vector<Entry>& entries, int id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

bool Album::HasPatternsForAds() const
{
    return std::ranges::any_of(patterns, &Pattern::forAd);
}

bool Album::OffersForAd(int patternId) const
{
    const Pattern* pattern = FindById(patterns, patternId);
    return pattern && pattern->forAd;
}

const Album* Catalogue::FindAlbum(int id) const
{
    return FindById(albums, id);
}

const Pattern* Catalogue::FindPattern(int id) const
{
    // The tutorial is stored outside the albums and wins over an album's pattern with the same id.
    if (id == tutorial.id)
        return &tutorial;
    for (const Album& album : albums) {
        if (const Pattern* pattern = FindById(album.patterns, id))
            return pattern;
    }
    return nullptr;
}

} // namespace Server
