#pragma once

#include <QString>

#include <vector>

/// One category of the catalogue: a tab of the lobby.
struct Category
{
    QString Name;
    int Id = 0;
    int OrderId = 0;
    std::vector<int> Albums;
    /// It shows the patterns of a single album instead of album cards.
    bool OneAlbum = false;

    bool operator==(const Category&) const = default;

    static void Fields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("Id", self.Id);
        field("OrderId", self.OrderId);
        field("Albums", self.Albums);
        field("OneAlbum", self.OneAlbum);
    }
};
