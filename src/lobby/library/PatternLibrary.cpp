/*
 * Answers the lobby's questions about categories, albums and patterns from dictionaries in memory,
 * and keeps these in step with a folder for each pattern on disk. ReadLibrary fills the albums,
 * and ReadLibraryMetas then reads the metas of the patterns they list; cells, progress and history
 * are read when first needed and cached. Much of the rest mends imported patterns, rebuilding a
 * lost list entry, meta, picture or set of cells from whatever else the folder holds. A new import
 * takes its id from NewCustomMeta, is stored by KeepCustomPattern and becomes visible through
 * ListCustomPattern.
 */
#include "lobby/library/PatternLibrary.h"

#include "backend/account/UserManager.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "game/records/WorkFileWork.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kLibraryFolder = "PatternsData/";
constexpr const char* kCatalogueFile = "Structure";
constexpr const char* kCustomAlbumFile = "CustomPatterns";
constexpr const char* kNextCustomIdKey = "CurrentCustomPatternId";
/// A board is drawn from a texture of one texel a cell, and no graphics card makes one much larger.
constexpr int kMostCellsASide = 4096;

bool Lists(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool IsOwned(const Album& album)
{
    return Lists(UserManager::Info().scriptData.albumsOwned, album.Id);
}

// A failed read is not cached, so the next call tries the disk again. Once read, the same shared
// record goes to every caller, until the cache entry is replaced or removed.
template <class T>
std::shared_ptr<T> CachedOrRead(QHash<int, std::shared_ptr<T>>& cache, int patternId, const QString& fileName)
{
    if (std::shared_ptr<T> cached = cache.value(patternId))
        return cached;
    std::shared_ptr<T> record = WorkFileWork::LoadShared<T>(WorkFileWork::PatternFolder(patternId), fileName);
    if (record)
        cache.insert(patternId, record);
    return record;
}

std::vector<PatternMetaPtr> LastOpenedFirst(const Engine::OrderedMap<int, PatternMetaPtr>& metas,
                                            const std::function<bool(const PatternMeta&)>& wanted)
{
    std::vector<PatternMetaPtr> list;
    for (const auto& [id, meta] : metas) {
        if (wanted(*meta))
            list.push_back(meta);
    }
    // The sort is stable, so metas with an equal LastModified keep the order of the dictionary.
    std::ranges::stable_sort(list, std::greater(), &PatternMeta::LastModified);
    return list;
}

Album NewCustomAlbum()
{
    Album album;
    album.Id = PatternLibrary::kCustomAlbumId;
    // The macro only marks the word for translation; the album holds, and the list file stores,
    // the plain "Custom".
    album.Name = QT_TRANSLATE_NOOP("Terms", "Custom");
    return album;
}

/// The folders named by an id in the range of imported patterns, in the order of their ids.
std::vector<int> CustomPatternFolders()
{
    std::vector<int> ids;
    for (const QString& name : QDir(WorkFileWork::GetDirectoryPath(kLibraryFolder)).entryList(QDir::Dirs)) {
        bool number = false;
        const int id = name.toInt(&number);
        // The last test rejects names such as "0100005", which parse to 100005 but are not how
        // that id is written. Without it two folders could yield the same id.
        if (number && id >= PatternLibrary::StartCustomPatternId && name == QString::number(id))
            ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

QString PreviewPath(int patternId)
{
    return WorkFileWork::GetFullPath(WorkFileWork::PatternFolder(patternId), PatternFiles::kPreview, ".jpg");
}

bool WritePreview(int patternId, const QImage& preview)
{
    QBuffer jpeg;
    // The picture is encoded in memory first, so a failure to encode it leaves the file on disk
    // untouched.
    if (preview.save(&jpeg, "JPG") && Engine::Files::Write(PreviewPath(patternId), jpeg.data()))
        return true;
    Engine::Console::Error("The imported picture could not be kept");
    return false;
}

bool IsStored(int patternId, const char* fileName)
{
    return QFileInfo(WorkFileWork::GetFullPath(WorkFileWork::PatternFolder(patternId), fileName, ".json"))
        .isFile();
}

/// The pattern as a picture, each cell in its colour, upright.
QImage PictureOf(const PatternData& cells)
{
    constexpr int kCellPixels = 4;
    QImage picture(cells.Width, cells.Height, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    for (int y = 0; y < cells.Height; ++y) {
        for (int x = 0; x < cells.Width; ++x) {
            const int color = cells.GetPixel(x, y);
            // A cell whose colour is negative or beyond the palette is skipped and stays white
            // from the fill above.
            if (color >= 0 && static_cast<std::size_t>(color) < cells.Palette.size()) {
                const Engine::Color32& c = cells.Palette[static_cast<std::size_t>(color)];
                // Row 0 of the cells is the bottom one, while row 0 of an image is the top: on a
                // board 80 cells high, y = 0 lands on image row 79.
                picture.setPixelColor(x, cells.Height - 1 - y, QColor(c.r, c.g, c.b));
            }
        }
    }
    // Scaling without smoothing turns each cell into a sharp block of 4 by 4 pixels, so a board of
    // 100 by 80 cells gives a picture of 400 by 320.
    return picture.scaled(cells.Width * kCellPixels, cells.Height * kCellPixels);
}

} // namespace

std::vector<Album> PatternLibrary::GetAlbums(int categoryId) const
{
    std::vector<Album> albums;
    if (const Category* category = _categoriesDictionary.Find(categoryId)) {
        for (const int id : category->Albums) {
            // An id that the category lists but the album dictionary lacks is passed over, so the
            // result can be shorter than the category's list.
            if (const Album* album = GetAlbumById(id))
                albums.push_back(*album);
        }
    }
    return albums;
}

std::vector<Album> PatternLibrary::GetAlbumsByAvailability(bool /*bought*/, bool includePartialOwned) const
{
    std::vector<Album> albums;
    // Albums owned in part are gathered apart so that they follow all the owned ones, whatever the
    // dictionary's order. An album named in both of the player's lists counts as owned and appears
    // once.
    std::vector<Album> inPart;
    for (const auto& [id, album] : _albumDictionary) {
        if (IsOwned(album))
            albums.push_back(album);
        else if (includePartialOwned && Lists(UserManager::Info().scriptData.partialAlbumsOwned, id))
            inPart.push_back(album);
    }
    albums.insert(albums.end(), inPart.begin(), inPart.end());
    return albums;
}

int PatternLibrary::GetFreePatternsCount(int albumId) const
{
    const Album* album = GetAlbumById(albumId);
    if (!album)
        return -1;
    // Each entry above zero counts once, whatever its size: entries of 0, 2 and 1 give 2. A known
    // album without such entries gives 0, which the -1 above keeps apart from an unknown one.
    return static_cast<int>(
        std::ranges::count_if(album->PatternsAvalibleForAds, [](int ads) { return ads > 0; }));
}

int PatternLibrary::GetAlbumIdByPatternId(int patternId) const
{
    const Album* album = FirstAlbumOf(patternId);
    return album ? album->Id : -1;
}

QString PatternLibrary::GetAlbumNameByPatternId(int patternId) const
{
    const Album* album = FirstAlbumOf(patternId);
    return album ? album->Name : "no_album_name";
}

// Searches each album's list in dictionary order, the custom album included, so it also finds
// imported patterns. The answer points into the dictionary and does not outlive the next change of
// catalogue.
const Album* PatternLibrary::FirstAlbumOf(int patternId) const
{
    for (const auto& [id, album] : _albumDictionary) {
        if (Lists(album.PatternsId, patternId))
            return &album;
    }
    return nullptr;
}

// Looks in the map that SetCategoriesAndAlbums fills, where a later album overwrites an earlier
// one. A pattern listed by album 2 and then by album 5 gives 5 here, but 2 from FirstAlbumOf.
const Album* PatternLibrary::CatalogueAlbumOf(int patternId) const
{
    const int* albumId = _patternToAlbum.Find(patternId);
    return albumId ? GetAlbumById(*albumId) : nullptr;
}

const Album* PatternLibrary::FirstNewAlbum() const
{
    for (const auto& [id, category] : _categoriesDictionary) {
        // The first category with this name decides: when none of its albums qualifies the answer
        // is null, and no later category is tried.
        if (category.Name == "NEW")
            return FirstUnownedAlbum(category,
                                     [](const Album& album) { return album.New && album.AdsAvailable; });
    }
    return nullptr;
}

const Album* PatternLibrary::FirstAlbumOnSale() const
{
    std::vector<const Category*> categories;
    for (const auto& [id, category] : _categoriesDictionary)
        categories.push_back(&category);
    // Categories with the same OrderId stay in dictionary order, so the choice between them does
    // not vary. Only pointers are sorted; the dictionary itself is not reordered.
    std::ranges::stable_sort(categories, {}, &Category::OrderId);
    for (const Category* category : categories) {
        if (const Album* album = FirstUnownedAlbum(*category, &Album::DiscountAvailable))
            return album;
    }
    return nullptr;
}

const Album* PatternLibrary::FirstUnownedAlbum(const Category& category,
                                               const std::function<bool(const Album&)>& wanted) const
{
    for (const int id : category.Albums) {
        if (const Album* album = GetAlbumById(id); album && !IsOwned(*album) && wanted(*album))
            return album;
    }
    return nullptr;
}

bool PatternLibrary::MayOpen(const Album& album, int patternId)
{
    // Any one of the three is enough: a price of zero or less opens the album to everyone, and a
    // pattern bought singly opens although its album is not owned.
    return album.Price <= 0 || IsOwned(album) ||
           Lists(UserManager::Info().scriptData.patternsOwned, patternId);
}

PatternMetaPtr PatternLibrary::GetPatternMeta(int id) const
{
    const PatternMetaPtr* meta = _patternDictionary.Find(id);
    return meta ? *meta : nullptr;
}

std::vector<PatternMetaPtr> PatternLibrary::GetPatterns(int albumId, bool /*loadAlbumIfAbsent*/) const
{
    std::vector<PatternMetaPtr> metas;
    if (const Album* album = GetAlbumById(albumId)) {
        for (const int id : album->PatternsId) {
            // Patterns whose meta has not been read or fetched yet are left out, so the list can
            // be shorter than the album's and can grow once the missing metas arrive.
            if (PatternMetaPtr meta = GetPatternMeta(id))
                metas.push_back(std::move(meta));
        }
    }
    return metas;
}

std::vector<PatternMetaPtr> PatternLibrary::GetPatternsByState(PatternStates state) const
{
    return LastOpenedFirst(_patternDictionary, [state](const PatternMeta& meta) {
        return meta.PatternState == state && !meta.IsCustom;
    });
}

std::vector<PatternMetaPtr> PatternLibrary::GetImportedPatterns() const
{
    return LastOpenedFirst(_patternDictionary, &PatternMeta::IsCustom);
}

PatternDataPtr PatternLibrary::GetPatternData(int id)
{
    // Cells found here skip the mending below, so an imported pattern's files are compared only
    // when its cells come from disk.
    if (PatternDataPtr cached = _patternDataDictionary.value(id))
        return cached;
    PatternDataPtr cells = CachedOrRead(_patternDataDictionary, id, PatternFiles::kData);
    return id >= StartCustomPatternId ? MendCustomCells(id, std::move(cells)) : cells;
}

PatternDataPtr PatternLibrary::MendCustomCells(int id, PatternDataPtr cells)
{
    const QString folder = WorkFileWork::PatternFolder(id);
    if (cells) {
        // Both are the same text, so a copy of another size is damaged; those of older builds had none.
        const auto sizeOf = [&](const char* name) {
            return QFileInfo(WorkFileWork::GetFullPath(folder, name, ".json")).size();
        };
        // A missing file has size 0 for QFileInfo, so this one test covers both a damaged copy and
        // an absent one. Failing to write the copy is ignored, because the cells themselves were
        // read.
        if (sizeOf(PatternFiles::kDataCopy) != sizeOf(PatternFiles::kData))
            std::ignore = WorkFileWork::WriteFile(*cells, folder, PatternFiles::kDataCopy);
        return cells;
    }
    cells = WorkFileWork::LoadShared<PatternData>(folder, PatternFiles::kDataCopy);
    if (!cells)
        return nullptr;
    Engine::Console::Warning(
        QString("The cells of the imported pattern %1 were lost; they were taken from their copy").arg(id));
    // Cached before they are saved, so later requests get the cells from memory and do not come
    // back to the copy.
    _patternDataDictionary.insert(id, cells);
    _saver.SaveData(id, *cells);
    return cells;
}

void PatternLibrary::SaveRebuiltCells(int patternId, const PatternData& cells)
{
    // The main file is written only when it is absent, whereas the copy below is rewritten in
    // either case.
    if (!IsStored(patternId, PatternFiles::kData))
        _saver.SaveData(patternId, cells);
    // The copy of the cells that were lost would no longer match.
    std::ignore =
        WorkFileWork::WriteFile(cells, WorkFileWork::PatternFolder(patternId), PatternFiles::kDataCopy);
}

ProgressDataPtr PatternLibrary::GetProgressData(int id)
{
    return CachedOrRead(_progressDictionary, id, PatternFiles::kProgress);
}

PatternHistoryPtr PatternLibrary::GetHistoryData(int id)
{
    if (PatternHistoryPtr cached = _historyDictionary.value(id))
        return cached;
    const QString folder = WorkFileWork::PatternFolder(id);
    // The size is taken before the read, so it tells of the file as it was found. With no file, or
    // an empty one, a missing history stays null instead of being made up.
    const bool stored =
        QFileInfo(WorkFileWork::GetFullPath(folder, PatternFiles::kHistory, ".json")).size() > 0;
    PatternHistoryPtr history = CachedOrRead(_historyDictionary, id, PatternFiles::kHistory);
    const PatternMetaPtr meta = GetPatternMeta(id);
    // Without a meta there is no size to check against. RebuildCustomMeta relies on this: it asks
    // before its meta is entered and gets the history just as it was read.
    if (!stored || !meta)
        return history;
    // A history holds one entry for each cell, so a pattern of 100 by 80 needs exactly 8000; any
    // other count means that it does not fit.
    const auto cells = static_cast<std::size_t>(meta->Width) * static_cast<std::size_t>(meta->Height);
    if (history && history->cellsOrder.size() == cells)
        return history;
    // The replay of a finished picture needs a history, and cell order is the best left of it.
    if (history)
        WorkFileWork::SetAside(folder, PatternFiles::kHistory);
    history = std::make_shared<PatternHistory>(meta->Width, meta->Height);
    // Takes the place of the unfit history in the cache, so the next call returns it at once.
    // Nothing is written to disk here.
    _historyDictionary.insert(id, history);
    return history;
}

void PatternLibrary::RemoveData(int patternId)
{
    if (_patternDataDictionary.remove(patternId))
        _saver.Remove(patternId, PatternFiles::kData);
}

// Replaces the whole catalogue; nothing of the earlier one is merged. Pointers to its albums and
// categories are invalid from here on.
void PatternLibrary::SetCategoriesAndAlbums(const CategoryAlbumStructure& response, bool save)
{
    _patternToAlbum.Clear();
    _albumDictionary.Clear();
    _categoriesDictionary.Clear();
    for (const Category& category : response.categories)
        _categoriesDictionary.Set(category.Id, category);
    for (const Album& album : response.albums) {
        _albumDictionary.Set(album.Id, album);
        for (const int patternId : album.PatternsId)
            _patternToAlbum.Set(patternId, album.Id);
    }
    if (save)
        WorkFileWork::WriteFile(response, kLibraryFolder, kCatalogueFile);
    // The custom album went with the clearing above and is put back, after the save, so that the
    // catalogue file holds only the response. Its patterns stay out of _patternToAlbum, and
    // therefore are not reported by PatternsWithoutMeta.
    if (_customPatterns)
        _albumDictionary.Set(_customPatterns->Id, *_customPatterns);
}

void PatternLibrary::ReadLibrary()
{
    using WorkFileWork::LoadFile;
    // Has to be set before SetCategoriesAndAlbums, which enters the custom album from this field.
    // Reading it can already rebuild metas and put them in the pattern dictionary.
    _customPatterns = ReadCustomAlbum();
    const std::optional<CategoryAlbumStructure> catalogue =
        LoadFile<CategoryAlbumStructure>(kLibraryFolder, kCatalogueFile);
    // Of a catalogue without albums, no meta is read now.
    _catalogueUnread = !catalogue || catalogue->albums.empty();
    // An unreadable catalogue counts as an empty one, which leaves only the custom album. Passing
    // false avoids writing back what was just read.
    SetCategoriesAndAlbums(catalogue.value_or(CategoryAlbumStructure()), false);
}

void PatternLibrary::ReadLibraryMetas()
{
    ReadMetas(PatternsWithoutMeta());
    if (!_customPatterns)
        return;
    std::vector<int> setAside;
    for (const int id : _customPatterns->PatternsId) {
        PatternMetaPtr meta = ReadMeta(id);
        if (!meta)
            meta = RebuildCustomMeta(id);
        // With neither a meta nor cells to rebuild it from, the id stays in the album but gets no
        // entry in the dictionary, so GetPatterns leaves it out.
        if (!meta)
            continue;
        // Either one is enough to keep the pattern. The picture is tested first, so the cells are
        // loaded here only for patterns that lack it.
        if (!HasStoredPicture(id) && !GetPatternData(id)) {
            SetAsideCustomPattern(id);
            setAside.push_back(id);
            continue;
        }
        _patternDictionary.Set(id, meta);
        KeepCustomPicture(*meta);
    }
    if (setAside.empty())
        return;
    // Erased after the loop, because the loop above walks this same list and erasing within it
    // would invalidate its iterators. The dictionary holds its own copy of the album, which is why
    // it is set again below.
    std::erase_if(_customPatterns->PatternsId, [&](int id) { return Lists(setAside, id); });
    _albumDictionary.Set(_customPatterns->Id, *_customPatterns);
    WorkFileWork::WriteFile(*_customPatterns, kLibraryFolder, kCustomAlbumFile);
}

void PatternLibrary::SetAsideCustomPattern(int id)
{
    // As a game killed between the meta and the picture of an import left it. Its files stay for
    // whoever can mend them.
    Engine::Console::Warning(
        QString("The imported pattern %1 has neither its picture nor its cells and cannot open; it is no "
                "longer listed")
            .arg(id));
    _patternDictionary.Remove(id);
    Engine::Files::SetAside(WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(id)));
}

// The flag is cleared as it is tested, so the metas are read for only the first catalogue that
// follows an unread one. Must be called after SetCategoriesAndAlbums, which supplies the ids.
void PatternLibrary::ReadMetasOfNewCatalogue()
{
    // The metas keep the player's time and last opening, which the backend's would reset.
    if (std::exchange(_catalogueUnread, false))
        ReadMetas(PatternsWithoutMeta());
}

void PatternLibrary::ReadMetas(const std::vector<int>& ids)
{
    for (const int id : ids) {
        // An id whose meta cannot be read gets no entry, so PatternsWithoutMeta still reports it
        // and it can be asked of the backend.
        if (PatternMetaPtr meta = ReadMeta(id))
            _patternDictionary.Set(id, std::move(meta));
    }
}

PatternMetaPtr PatternLibrary::ReadMeta(int id)
{
    const QString folder = WorkFileWork::PatternFolder(id);
    PatternMetaPtr meta = WorkFileWork::LoadShared<PatternMeta>(folder, PatternFiles::kMeta);
    // A meta of another folder, or of no size, would be saved where it does not belong and opens nothing;
    // one larger than any board would size the lobby's thumbnail beyond what memory holds.
    const auto fits = [](int side) { return side > 0 && side <= kMostCellsASide; };
    // Sides from 1 to 4096 pass; 0 and 4097 do not. A rejected meta becomes null, the same as a
    // missing one, so callers need only one way of recovering.
    if (meta && (meta->PatternId != id || !fits(meta->Width) || !fits(meta->Height))) {
        WorkFileWork::SetAside(folder, PatternFiles::kMeta);
        meta.reset();
    }
    // Ids from here on are given only to the player's own patterns, which would drop out of their list.
    if (meta && id >= StartCustomPatternId && !meta->IsCustom) {
        Engine::Console::Warning(QString("The meta of the imported pattern %1 did not say so").arg(id));
        // Corrected in memory only; the file is not rewritten here.
        meta->IsCustom = true;
    }
    return meta;
}

std::optional<Album> PatternLibrary::ReadCustomAlbum()
{
    std::optional<Album> album = WorkFileWork::LoadFile<Album>(kLibraryFolder, kCustomAlbumFile);
    if (album && album->Id != kCustomAlbumId) {
        WorkFileWork::SetAside(kLibraryFolder, kCustomAlbumFile);
        album.reset();
    }
    // The player paid for each of these patterns: one that the list lost is still in its folder.
    std::vector<int> found = album ? album->PatternsId : std::vector<int>();
    // Stored entries keep their order, and those found in folders are added behind them by
    // ascending id.
    for (const int id : CustomPatternFolders()) {
        if (Lists(found, id))
            continue;
        const PatternMetaPtr meta = ReadMeta(id);
        // A readable meta settles the matter. Without one the cells must be enough to rebuild it,
        // which also enters the new meta in the dictionary; a folder with neither is not listed.
        if (meta ? meta->IsCustom : RebuildCustomMeta(id) != nullptr)
            found.push_back(id);
    }
    // Nothing was added, so the stored album, or its absence, is answered as it is and no file is
    // written.
    if (found.empty() || (album && found == album->PatternsId))
        return album;
    // Counts only the additions: a stored list of 3 that grows to 5 reports 2, and with no stored
    // list all of them count.
    Engine::Console::Warning(QString("The list of imported patterns lacked %1 of them; it was rebuilt")
                                 .arg(found.size() - (album ? album->PatternsId.size() : 0)));
    if (!album)
        album = NewCustomAlbum();
    album->PatternsId = std::move(found);
    WorkFileWork::WriteFile(*album, kLibraryFolder, kCustomAlbumFile);
    return album;
}

PatternMetaPtr PatternLibrary::RebuildCustomMeta(int id)
{
    // ReadCustomAlbum may have rebuilt this meta already when ReadLibraryMetas asks for it; the
    // entry is reused, so the work is not repeated.
    if (const PatternMetaPtr* known = _patternDictionary.Find(id))
        return *known;
    const PatternDataPtr cells = GetPatternData(id);
    if (!cells) {
        Engine::Console::Warning(QString("The imported pattern %1 has neither a meta nor cells").arg(id));
        return nullptr;
    }
    // Size and number of colours follow from the cells.
    PatternMeta meta(id, {}, cells->Width, cells->Height, static_cast<int>(cells->Palette.size()), false);
    meta.IsCustom = true;
    // Finished work keeps its history and drops its progress.
    if (GetProgressData(id))
        meta.PatternState = PatternStates::InProgress;
    else if (GetHistoryData(id))
        meta.PatternState = PatternStates::Completed;
    Engine::Console::Warning(
        QString("The meta of the imported pattern %1 was rebuilt from its cells").arg(id));
    // Also writes the meta, so that the next start can read it instead of rebuilding it.
    return AddPattern(meta);
}

bool PatternLibrary::HasStoredPicture(int patternId)
{
    return QFileInfo(PreviewPath(patternId)).isFile();
}

void PatternLibrary::KeepCustomPicture(const PatternMeta& meta)
{
    if (HasStoredPicture(meta.PatternId))
        return;
    const PatternDataPtr cells = GetPatternData(meta.PatternId);
    Engine::Console::Warning(QString("The picture of the imported pattern %1 is missing%2")
                                 .arg(meta.PatternId)
                                 .arg(cells ? "; it was drawn again from its cells" : ""));
    if (cells)
        WritePreview(meta.PatternId, PictureOf(*cells));
}

std::vector<int> PatternLibrary::PatternsWithoutMeta() const
{
    std::vector<int> ids;
    // The map is keyed by pattern, so an id that several albums list is reported once.
    for (const auto& [patternId, albumId] : _patternToAlbum) {
        if (!_patternDictionary.Contains(patternId))
            ids.push_back(patternId);
    }
    return ids;
}

PatternMetaPtr PatternLibrary::AddPattern(const PatternMeta& meta)
{
    // The dictionary gets its own copy: later changes to the caller's meta do not reach it, while
    // changes made through the returned pointer do.
    const auto added = std::make_shared<PatternMeta>(meta);
    _patternDictionary.Set(meta.PatternId, added);
    _saver.Save(meta);
    return added;
}

int PatternLibrary::FreeCustomPatternId() const
{
    // The preferences can be lost while the patterns stay.
    int id = Engine::Preferences::GetInt(kNextCustomIdKey, StartCustomPatternId);
    // The stored number is only where the search starts. An id is passed over while a meta, an
    // album or a folder still uses it: with 100000 and 100001 taken, the answer is 100002.
    while (_patternDictionary.Contains(id) || FirstAlbumOf(id) ||
           QFileInfo::exists(WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(id))))
        ++id;
    return id;
}

// The id is not reserved. A second call gives the same one again, unless the first pattern has
// been stored or listed in between.
PatternMetaPtr PatternLibrary::NewCustomMeta(int width, int height, int colorsAmount) const
{
    const auto meta =
        std::make_shared<PatternMeta>(FreeCustomPatternId(), QString(), width, height, colorsAmount, false);
    meta->IsCustom = true;
    return meta;
}

// The writes stop at the first failure. As the meta goes last, it is written only after the cells,
// their copy and the picture have been accepted.
Engine::Files::WriteFailure
PatternLibrary::KeepCustomPattern(const PatternMeta& meta, const PatternDataPtr& cells, const QImage& preview)
{
    using WorkFileWork::WriteFile;
    const int id = meta.PatternId;
    const QString folder = WorkFileWork::PatternFolder(id);
    // The cells first: from there on, a kill leaves a pattern that opens. The builder has written them,
    // unless the disk refused.
    const bool kept = (IsStored(id, PatternFiles::kData) || WriteFile(*cells, folder, PatternFiles::kData)) &&
                      WriteFile(*cells, folder, PatternFiles::kDataCopy) && WritePreview(id, preview) &&
                      WriteFile(meta, folder, PatternFiles::kMeta);
    if (kept)
        return Engine::Files::WriteFailure::None;
    // Taken before the folder is removed, so that it tells of the failed write and not of the
    // clean-up.
    const Engine::Files::WriteFailure failure = Engine::Files::LastWriteFailure();
    WorkFileWork::RemoveFolder(folder);
    Engine::Console::Warning(QString("The imported pattern %1 could not be kept; it was not made").arg(id));
    // A step can fail without a recorded write failure, as when the picture cannot be encoded.
    // None would then read as success, so Refused is answered instead.
    return failure == Engine::Files::WriteFailure::None ? Engine::Files::WriteFailure::Refused : failure;
}

// Call it once for each pattern, after it has been stored: the id is appended to the album without
// a check for duplicates.
void PatternLibrary::ListCustomPattern(const PatternMetaPtr& meta, const PatternDataPtr& cells)
{
    _patternDictionary.Set(meta->PatternId, meta);
    _patternDataDictionary.insert(meta->PatternId, cells);
    // The next search for a free id starts behind this one: after 100004 the stored number is
    // 100005.
    Engine::Preferences::SetInt(kNextCustomIdKey, meta->PatternId + 1);
    if (!_customPatterns)
        _customPatterns = NewCustomAlbum();
    _customPatterns->PatternsId.push_back(meta->PatternId);
    // The dictionary holds a copy of the album, which would lack the new pattern if it were not
    // set again.
    _albumDictionary.Set(_customPatterns->Id, *_customPatterns);
    // A list that the disk did not take is made again from the folders at the next start.
    WorkFileWork::WriteFile(*_customPatterns, kLibraryFolder, kCustomAlbumFile);
}

} // namespace Tessaly::Stitch::UI
