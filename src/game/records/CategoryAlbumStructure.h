#pragma once

#include "game/records/Album.h"
#include "game/records/Category.h"

/// The whole catalogue as it is kept on the device.
struct CategoryAlbumStructure
{
    std::vector<Category> categories;
    std::vector<Album> albums;
    std::vector<int> customPatterns;

    static void Fields(auto& self, auto&& field)
    {
        field("categories", self.categories);
        field("albums", self.albums);
        field("customPatterns", self.customPatterns);
    }
};
