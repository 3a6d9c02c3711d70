#include "lobby/library/PatternLibrary.h"

#include "backend/account/UserManager.h"
#include "engine/core/Preferences.h"
#include "game/records/WorkFileWork.h"

#include <QFileInfo>

#include <algorithm>

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kLibraryFolder = "PatternsData/";
constexpr const char* kCatalogueFile = "Structure";
constexpr const char* kCustomAlbumFile = "CustomPatterns";
constexpr const char* kNextCustomIdKey = "CurrentCustomPatternId";

bool Lists(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool IsOwned(const Album& album)
{
    return Lists(UserManager::Info().scriptData.albumsOwned, album.Id);
}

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
    std::ranges::stable_sort(list, std::greater(), &PatternMeta::LastModified);
    return list;
}

} // namespace

std::vector<Album> PatternLibrary::GetAlbums(int categoryId) const
{
    std::vector<Album> albums;
    if (const Category* category = _categoriesDictionary.Find(categoryId)) {
        for (const int id : category->Albums) {
            if (const Album* album = GetAlbumById(id))
                albums.push_back(*album);
        }
    }
    return albums;
}

std::vector<Album> PatternLibrary::GetAlbumsByAvailability(bool /*bought*/, bool includePartialOwned) const
{
    std::vector<Album> albums;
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

const Album* PatternLibrary::FirstAlbumOf(int patternId) const
{
    for (const auto& [id, album] : _albumDictionary) {
        if (Lists(album.PatternsId, patternId))
            return &album;
    }
    return nullptr;
}

const Album* PatternLibrary::CatalogueAlbumOf(int patternId) const
{
    const int* albumId = _patternToAlbum.Find(patternId);
    return albumId ? GetAlbumById(*albumId) : nullptr;
}

const Album* PatternLibrary::FirstNewAlbum() const
{
    for (const auto& [id, category] : _categoriesDictionary) {
        if (category.Name == "NEW")
            return FirstUnownedAlbum(category, &Album::New);
    }
    return nullptr;
}

const Album* PatternLibrary::FirstAlbumOnSale() const
{
    std::vector<const Category*> categories;
    for (const auto& [id, category] : _categoriesDictionary)
        categories.push_back(&category);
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
    return CachedOrRead(_patternDataDictionary, id, PatternFiles::kData);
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
    const bool stored =
        QFileInfo(WorkFileWork::GetFullPath(folder, PatternFiles::kHistory, ".json")).size() > 0;
    PatternHistoryPtr history = CachedOrRead(_historyDictionary, id, PatternFiles::kHistory);
    const PatternMetaPtr meta = GetPatternMeta(id);
    if (!stored || !meta)
        return history;
    const auto cells = static_cast<std::size_t>(meta->Width) * static_cast<std::size_t>(meta->Height);
    if (history && history->cellsOrder.size() == cells)
        return history;
    // The replay of a finished picture needs a history, and cell order is the best left of it.
    if (history)
        WorkFileWork::SetAside(folder, PatternFiles::kHistory);
    history = std::make_shared<PatternHistory>(meta->Width, meta->Height);
    _historyDictionary.insert(id, history);
    return history;
}

void PatternLibrary::RemoveData(int patternId)
{
    if (_patternDataDictionary.remove(patternId))
        _saver.Remove(patternId, PatternFiles::kData);
}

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
    if (_customPatterns)
        _albumDictionary.Set(_customPatterns->Id, *_customPatterns);
}

void PatternLibrary::ReadLibrary()
{
    using WorkFileWork::LoadFile;
    _customPatterns = LoadFile<Album>(kLibraryFolder, kCustomAlbumFile);
    const std::optional<CategoryAlbumStructure> catalogue =
        LoadFile<CategoryAlbumStructure>(kLibraryFolder, kCatalogueFile);
    // Of a catalogue without albums, no meta is read now.
    _catalogueUnread = !catalogue || catalogue->albums.empty();
    SetCategoriesAndAlbums(catalogue.value_or(CategoryAlbumStructure()), false);

    std::vector<int> ids = PatternsWithoutMeta();
    if (_customPatterns)
        ids.insert(ids.end(), _customPatterns->PatternsId.begin(), _customPatterns->PatternsId.end());
    ReadMetas(ids);
}

void PatternLibrary::ReadMetasOfNewCatalogue()
{
    // The metas keep the player's time and last opening, which the backend's would reset.
    if (std::exchange(_catalogueUnread, false))
        ReadMetas(PatternsWithoutMeta());
}

void PatternLibrary::ReadMetas(const std::vector<int>& ids)
{
    for (const int id : ids) {
        if (auto meta =
                WorkFileWork::LoadShared<PatternMeta>(WorkFileWork::PatternFolder(id), PatternFiles::kMeta))
            _patternDictionary.Set(id, std::move(meta));
    }
}

std::vector<int> PatternLibrary::PatternsWithoutMeta() const
{
    std::vector<int> ids;
    for (const auto& [patternId, albumId] : _patternToAlbum) {
        if (!_patternDictionary.Contains(patternId))
            ids.push_back(patternId);
    }
    return ids;
}

PatternMetaPtr PatternLibrary::AddPattern(const PatternMeta& meta)
{
    const auto added = std::make_shared<PatternMeta>(meta);
    _patternDictionary.Set(meta.PatternId, added);
    _saver.Save(meta);
    return added;
}

int PatternLibrary::FreeCustomPatternId() const
{
    // The preferences can be lost while the patterns stay.
    int id = Engine::Preferences::GetInt(kNextCustomIdKey, StartCustomPatternId);
    while (_patternDictionary.Contains(id) || FirstAlbumOf(id) ||
           QFileInfo::exists(WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(id))))
        ++id;
    return id;
}

PatternMetaPtr PatternLibrary::AddCustomPattern(int width, int height, int colorsAmount)
{
    PatternMeta meta(FreeCustomPatternId(), {}, width, height, colorsAmount, false);
    meta.IsCustom = true;
    PatternMetaPtr added = AddPattern(meta);
    Engine::Preferences::SetInt(kNextCustomIdKey, meta.PatternId + 1);

    if (!_customPatterns) {
        _customPatterns.emplace();
        _customPatterns->Id = kCustomAlbumId;
        _customPatterns->Name = QT_TRANSLATE_NOOP("Terms", "Custom");
    }
    _customPatterns->PatternsId.push_back(meta.PatternId);
    _albumDictionary.Set(_customPatterns->Id, *_customPatterns);
    WorkFileWork::WriteFile(*_customPatterns, kLibraryFolder, kCustomAlbumFile);
    return added;
}

} // namespace Tessaly::Stitch::UI
