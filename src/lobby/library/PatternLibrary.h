#pragma once

#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "game/records/CategoryAlbumStructure.h"
#include "lobby/library/PatternSaver.h"

#include <optional>
#include <vector>

namespace Tessaly::Stitch::UI {

/// The catalogue and the player's patterns in memory, and the questions that the lobby asks about them.
/// A pointer to an album lasts until the catalogue next changes: keep its id or a copy.
class PatternLibrary
{
public:
    static constexpr int kTutorialPatternId = 33;
    static constexpr int kCustomAlbumId = 1000;
    static constexpr int StartCustomPatternId = 100000;

    const Engine::OrderedMap<int, Category>& GetCategories() const { return _categoriesDictionary; }
    std::vector<Album> GetAlbums(int categoryId) const;
    /// Null for an unknown id.
    const Album* GetAlbumById(int id) const { return _albumDictionary.Find(id); }
    /// The albums that the player owns and then, if asked for, those owned in part.
    std::vector<Album> GetAlbumsByAvailability(bool bought, bool includePartialOwned) const;
    /// How many of the album's patterns an ad can unlock; -1 for an unknown album.
    int GetFreePatternsCount(int albumId) const;
    /// Of the first album that lists the pattern: -1 and "no_album_name" when none does.
    int GetAlbumIdByPatternId(int patternId) const;
    QString GetAlbumNameByPatternId(int patternId) const;

    /// Null for an unknown id.
    PatternMetaPtr GetPatternMeta(int id) const;
    std::vector<PatternMetaPtr> GetPatterns(int albumId, bool loadAlbumIfAbsent = false) const;
    /// Catalogue patterns only. Like the imported ones, they come with the last opened first.
    std::vector<PatternMetaPtr> GetPatternsByState(PatternStates state) const;
    std::vector<PatternMetaPtr> GetImportedPatterns() const;

    /// Read from the pattern's folder on first use; null when there is no such file. An imported
    /// pattern's cells are kept twice, and each copy mends the other.
    PatternDataPtr GetPatternData(int id);
    ProgressDataPtr GetProgressData(int id);
    /// A history that does not fit its pattern is set aside, and one in cell order takes its place.
    PatternHistoryPtr GetHistoryData(int id);

    void SetCategoriesAndAlbums(const CategoryAlbumStructure& response, bool save);
    /// Forgets a pattern's cells, so that it is built again when it is next opened.
    void RemoveData(int patternId);

protected:
    /// Reads the custom album and the catalogue.
    void ReadLibrary();
    /// Then the metas of their patterns.
    void ReadLibraryMetas();
    /// Once a catalogue has come in place of one that could not be read, reads the metas of its patterns,
    /// which were left unread at the start.
    void ReadMetasOfNewCatalogue();
    std::vector<int> PatternsWithoutMeta() const;
    /// Enters a meta, in place of any earlier one, and writes it.
    PatternMetaPtr AddPattern(const PatternMeta& meta);
    /// A meta for a new imported pattern, under an id of its own; nothing is stored yet.
    PatternMetaPtr NewCustomMeta(int width, int height, int colorsAmount) const;
    /// Stores a new imported pattern's cells, their copy, its picture and its meta, in that order. When
    /// one cannot be written, the folder is removed again and the reason answered.
    Engine::Files::WriteFailure KeepCustomPattern(const PatternMeta& meta, const PatternDataPtr& cells,
                                                  const QImage& preview);
    /// Gives a kept imported pattern its place in the library and in the custom album.
    void ListCustomPattern(const PatternMetaPtr& meta, const PatternDataPtr& cells);
    /// Writes an imported pattern's cells as built from its picture, with their copy.
    void SaveRebuiltCells(int patternId, const PatternData& cells);

    /// Whether the pattern's picture is kept in its folder.
    static bool HasStoredPicture(int patternId);

    const Album* FirstAlbumOf(int patternId) const;
    /// The last catalogue album that lists the pattern; never the custom album.
    const Album* CatalogueAlbumOf(int patternId) const;
    /// The first new album of the category "NEW" that the player does not own and that ads unlock.
    const Album* FirstNewAlbum() const;
    const Album* FirstAlbumOnSale() const;
    /// Whether the album is free, or the player owns it or that pattern of it.
    static bool MayOpen(const Album& album, int patternId);

    Engine::OrderedMap<int, PatternMetaPtr> _patternDictionary;
    QHash<int, PatternDataPtr> _patternDataDictionary;
    QHash<int, PatternHistoryPtr> _historyDictionary;
    QHash<int, ProgressDataPtr> _progressDictionary;
    std::optional<Album> _customPatterns;
    PatternSaver _saver;

private:
    const Album* FirstUnownedAlbum(const Category& category,
                                   const std::function<bool(const Album&)>& wanted) const;
    int FreeCustomPatternId() const;
    void ReadMetas(const std::vector<int>& ids);
    /// Null, and set aside, when the file is damaged or names another pattern.
    PatternMetaPtr ReadMeta(int id);
    /// The stored list of imported patterns, with those that it lost found again in their folders.
    std::optional<Album> ReadCustomAlbum();
    /// Made again from the pattern's cells, or null without them.
    PatternMetaPtr RebuildCustomMeta(int id);
    /// Draws a lost picture again from the cells, when they are there.
    void KeepCustomPicture(const PatternMeta& meta);
    /// The stored cells of an imported pattern from their copy, which are then written back; a missing
    /// copy is made from whole cells.
    PatternDataPtr MendCustomCells(int id, PatternDataPtr cells);
    /// Moves aside, whole, the folder of an imported pattern that has neither a picture nor cells, which
    /// could never open.
    void SetAsideCustomPattern(int id);

    Engine::OrderedMap<int, Category> _categoriesDictionary;
    Engine::OrderedMap<int, Album> _albumDictionary;
    Engine::OrderedMap<int, int> _patternToAlbum;
    bool _catalogueUnread = false;
};

} // namespace Tessaly::Stitch::UI
