/*
 * Runs the life of the open pattern: opening it, building its cells when they are missing,
 * recording stitches, saving, completing and leaving. OpenGame checks access, fetches or builds
 * the cells, and passes through MakeCurrent to either StartGame or the completion screen.
 * UpdateGame then changes the current progress and history, which are shared with the library's
 * dictionaries, and saves them from time to time. The current pattern outlives the game, so
 * _isGame, not CurrentMeta, tells whether one is being played. Builds may finish late, and
 * _openRequests decides whether their result still matters.
 */
#include "analytics/events/AnalyticsManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "game/builder/PatternTexture.h"
#include "game/records/WorkFileWork.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"

#include <QFileInfo>

#include <algorithm>

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kDamagedImport =
    QT_TRANSLATE_NOOP("Terms", "This pattern cannot be opened: its picture is lost.");
constexpr double kDamagedImportSeconds = 4;
constexpr const char* kRebuiltImport = QT_TRANSLATE_NOOP(
    "Terms", "This pattern was damaged and was made again from its picture: some stitches may differ.");
constexpr double kRebuiltImportSeconds = 5;

const GeneralConfig& Config()
{
    return GeneralGameConfig::Instance().Value();
}

// The response is optional, and calling an empty std::function would throw.
void Answer(const MenuController::OpenResponse& response, bool opened)
{
    if (response)
        response(opened);
}

} // namespace

void MenuController::OpenGame(int id, const OpenResponse& response, QQuickItem* /*opener*/, bool forceOpen)
{
    // Raised even when the request is later refused, so that any build still under way counts as
    // overtaken.
    ++_openRequests;
    // A game that is still on screen keeps recording until another really takes its place.
    if (!_isGame)
        ClearDatasForCurrent();

    const Album* album = FirstAlbumOf(id);
    // The tutorial's picture needs no album: it hangs among the player's own work.
    const bool allowed = album ? MayOpen(*album, id) : id == kTutorialPatternId;
    // A refused pattern that belongs to an album leads to the purchase window; one without an
    // album is refused silently. `forceOpen` skips both the check and the offer.
    if (!forceOpen && !allowed) {
        if (album)
            OfferPattern(*album, id);
        return Answer(response, false);
    }
    const PatternMetaPtr meta = GetPatternMeta(id);
    if (!meta) {
        Engine::Console::Warning("No Such pattern");
        return Answer(response, false);
    }
    const PatternDataPtr cells = GetPatternData(id);
    if (!cells) {
        GLOBAL::Log("no data - trying to generate");
        // Whether the pattern is custom is captured now, since the answer may come much later.
        return Build(meta, nullptr, [this, id, response, isCustom = meta->IsCustom](BuildEnd end) {
            if (end == BuildEnd::Built) {
                // Both copies of its cells are gone, and what is stitched may no longer match them.
                if (isCustom)
                    PopUpManager::ShowInfoField(kRebuiltImport, kRebuiltImportSeconds);
                // Starts over now that Build has put the cells into the dictionary. Access was
                // settled on the first pass, so it is forced, and the response travels along to be
                // answered by that second call instead of here.
                return OpenGame(id, response, nullptr, true);
            }
            // The backend has no copy of the player's own picture, so this will not mend itself.
            if (end == BuildEnd::Failed && isCustom && !HasStoredPicture(id))
                PopUpManager::ShowInfoField(kDamagedImport, kDamagedImportSeconds);
            Answer(response, false);
        });
    }

    MakeCurrent(meta, cells);
    if (meta->PatternState == PatternStates::Completed)
        emit OnGameCompletedEvent();
    else
        StartGame();
    Answer(response, true);
}

// Requires that the pattern is known and either sits in an album or is the tutorial, but does not
// ask whether the player may open it.
void MenuController::OpenShare(int id, QQuickItem* /*opener*/)
{
    const PatternMetaPtr meta = GetPatternMeta(id);
    if (!meta || (!FirstAlbumOf(id) && id != kTutorialPatternId))
        return;
    ++_openRequests;
    if (const PatternDataPtr cells = GetPatternData(id)) {
        MakeCurrent(meta, cells);
        emit OnGameCompletedEvent();
    } else {
        Build(meta, nullptr, [this, id](BuildEnd end) {
            if (end == BuildEnd::Built)
                OpenGame(id);
        });
    }
}

void MenuController::OfferPattern(const Album& album, int patternId)
{
    // The list of ad flags runs parallel to PatternsId but may be shorter. With ids 7, 8, 9 and
    // flags 0, 1, pattern 8 is offered for an ad, while 9 has index 2, past the end, and leaves
    // only the album on offer. An id that is not found gives the size of PatternsId as its index.
    const std::size_t index = std::ranges::find(album.PatternsId, patternId) - album.PatternsId.begin();
    const bool forAnAd = Config().PatternsForAds && index < album.PatternsAvalibleForAds.size() &&
                         album.PatternsAvalibleForAds[index] > 0;
    BuyAlbum(album.Id, forAnAd ? GetPatternMeta(patternId) : nullptr);
}

void MenuController::Build(const PatternMetaPtr& meta, const Engine::TexturePtr& preview,
                           const std::function<void(BuildEnd)>& done)
{
    if (!PatternTexture::Instance)
        return done(BuildEnd::Failed);
    // The request number is copied when the build starts and compared when it ends; callers raise
    // the counter beforehand, so a difference means that a newer request came in between.
    const auto take = [this, meta, done, request = _openRequests](const PatternDataPtr& cells) {
        if (cells) {
            // Kept even when the build was overtaken, so that the work is not repeated at the next
            // opening.
            _patternDataDictionary.insert(meta->PatternId, cells);
            // Cells that the disk did not take would be gone at quit, and an import's picture with them.
            const QString stored = WorkFileWork::GetFullPath(WorkFileWork::PatternFolder(meta->PatternId),
                                                             PatternFiles::kData, ".json");
            // An import's cells are stored again every time, whereas a catalogue pattern is
            // written only if its file is absent.
            if (meta->IsCustom)
                SaveRebuiltCells(meta->PatternId, *cells);
            else if (!QFileInfo::exists(stored))
                _saver.SaveData(meta->PatternId, *cells);
        }
        // Tested before success, so an overtaken build that also failed is reported as overtaken.
        if (request != _openRequests)
            done(BuildEnd::Overtaken);
        else
            done(cells ? BuildEnd::Built : BuildEnd::Failed);
    };
    PatternTexture::Instance->CreatePatternData(meta, Engine::Guarded(this, take), preview, true);
}

void MenuController::MakeCurrent(const PatternMetaPtr& meta, const PatternDataPtr& cells)
{
    // Has to come first: it writes whatever the Current fields point to, and the lines below
    // replace them with the new pattern.
    SaveRunningGame();
    // The cells are what is stitched: a meta of other sizes would size the history wrongly, or beyond
    // what memory holds.
    if (cells && (meta->Width != cells->Width || meta->Height != cells->Height)) {
        Engine::Console::Warning(Engine::Format("The meta of pattern {0} gave {1}x{2} cells for its {3}x{4}",
                                                meta->PatternId, meta->Width, meta->Height, cells->Width,
                                                cells->Height));
        meta->Width = cells->Width;
        meta->Height = cells->Height;
    }
    meta->LastModified = Engine::Time::ToTicks(Engine::Time::LocalNow());
    CurrentMeta = meta;
    CurrentPatternData = cells;
    CurrentHistory = GetHistoryData(meta->PatternId);
    // Left empty here, since a completed pattern is shown without progress; StartGame loads or
    // creates it for play.
    CurrentProgress.reset();
}

// Expects MakeCurrent to have run, with cells present.
void MenuController::StartGame()
{
    const int id = CurrentMeta->PatternId;
    // A clear pattern starts empty even if an old progress file is still on disk.
    if (CurrentMeta->PatternState != PatternStates::Clear)
        CurrentProgress = GetProgressData(id);
    // Progress that is missing or was made for other dimensions is replaced by an empty one, so
    // that cell indexes match the cells being stitched.
    if (!CurrentProgress || !CurrentProgress->Fits(*CurrentPatternData))
        CurrentProgress =
            std::make_shared<ProgressData>(CurrentPatternData->Width, CurrentPatternData->Height);
    // The dictionary holds the same object as CurrentProgress, so stitches made during the game
    // show up in the library without copying.
    _progressDictionary.insert(id, CurrentProgress);

    if (const std::optional<QString> album = CurrentAlbumName("Custom pattern"))
        AnalyticsManager::GameFieldOpen(*album, id);
    // Set before the signal, so that listeners asking IsGame already get true.
    _isGame = true;
    emit OnGameStart();
    Engine::FrameLoop::Instance().SetTargetFrameRate(Config().FpsInGameField);
}

void MenuController::UpdateGame(const PixelList& pixels)
{
    if (!CurrentMeta || !CurrentProgress)
        return;
    // A pattern never stitched, or one cleared since, has no history, and it is created with the
    // first change.
    if (!CurrentHistory) {
        CurrentHistory = std::make_shared<PatternHistory>(CurrentMeta->Width, CurrentMeta->Height);
        _historyDictionary.insert(CurrentMeta->PatternId, CurrentHistory);
    }

    for (const PixelData& pixel : pixels) {
        // A negative id turns into a huge unsigned number, so the one comparison below catches
        // both ends of the range.
        const auto cell = static_cast<std::size_t>(pixel.Id);
        if (cell >= CurrentProgress->pixels.size())
            continue;
        CurrentProgress->pixels[cell] = pixel.ColorId;
        // The history records the order of stitching for the replay. With the counter at 10,
        // colouring cell 4 stores 10 there and moves the counter to 11; removing that stitch
        // stores -1 and leaves the counter at 11. Its size is checked separately because a stored
        // history may differ from the progress.
        if (cell < CurrentHistory->cellsOrder.size())
            CurrentHistory->cellsOrder[cell] = pixel.ColorId == kNoColor ? -1 : CurrentHistory->counter++;
    }
    CurrentMeta->Updated = true;
    // Needed for reopening: StartGame would skip the stored stitches if the state were still
    // Clear.
    CurrentMeta->PatternState = PatternStates::InProgress;

    // Counts the changes handed in, including skipped ones. With a frequency of 20 and batches of
    // 8, the third batch reaches 24 and triggers a save, after which counting restarts at 0, not
    // at 4.
    _changesAmount += static_cast<int>(pixels.size());
    if (_changesAmount >= _saveFrequency) {
        _changesAmount = 0;
        _saver.SaveInBackground(*CurrentMeta, *CurrentHistory, *CurrentProgress);
    }
}

void MenuController::Save()
{
    if (CurrentMeta)
        _saver.Save(*CurrentMeta, CurrentHistory.get(), CurrentProgress.get());
}

// The Current fields stay set in the lobby, and this check keeps pausing or closing there from
// writing the last pattern again.
void MenuController::SaveRunningGame()
{
    if (_isGame)
        Save();
}

// Progress lives in three places: the current game, the dictionary and the disk. Any one left
// behind could bring the stitches back.
void MenuController::DropProgress(int patternId)
{
    if (CurrentMeta && CurrentMeta->PatternId == patternId)
        CurrentProgress.reset();
    _progressDictionary.remove(patternId);
    _saver.Remove(patternId, PatternFiles::kProgress);
}

void MenuController::OpenLobby()
{
    // After Gamecompleted this is already false, so a finished pattern is neither reported as left
    // nor saved again.
    if (_isGame && CurrentMeta) {
        const int percents = CurrentProgress ? CurrentProgress->percents : 0;
        if (const std::optional<QString> album = CurrentAlbumName("Custom"))
            AnalyticsManager::LogPatternLeft(*album, *CurrentMeta, static_cast<float>(percents));
        Save();
    }
    Engine::FrameLoop::Instance().SetTargetFrameRate(Config().FpsInLobby);
    _isGame = false;
    emit OnOpenLobby();
}

void MenuController::Gamecompleted()
{
    if (!CurrentMeta || !CurrentProgress)
        return;
    // The whole work first, then the meta that calls it done, and only then may the stitches go: a kill
    // in between must neither leave holes in the replay nor a started pattern without its stitches.
    Save();
    CurrentMeta->PatternState = PatternStates::Completed;
    CurrentMeta->Updated = true;
    _saver.Save(*CurrentMeta);
    // Only the stitches go; the history stays for the replay.
    DropProgress(CurrentMeta->PatternId);
    // Follows the change of state, so this pattern counts as completed in its album's totals, and
    // precedes the reset of StartTutorialPattern below, which it reads.
    ReportCompletion();

    _isGame = false;
    emit OnGameCompletedEvent();
    StitchController::StartTutorialPattern = false;
}

void MenuController::ClearDatasForCurrent()
{
    CurrentMeta.reset();
    CurrentHistory.reset();
    CurrentProgress.reset();
    CurrentPatternData.reset();
}

// CurrentMeta must be set, as it is read without a check.
std::optional<QString> MenuController::CurrentAlbumName(const QString& nameForCustom) const
{
    if (CurrentMeta->IsCustom)
        return nameForCustom;
    const Album* album = CatalogueAlbumOf(CurrentMeta->PatternId);
    return album ? std::optional(album->Name) : std::nullopt;
}

void MenuController::ReportCompletion() const
{
    // The tutorial is reported under its own name and takes no part in album progress.
    if (StitchController::StartTutorialPattern)
        return AnalyticsManager::LogPatternCompleted("Tutorial", *CurrentMeta);
    if (const std::optional<QString> name = CurrentAlbumName("Custom"))
        AnalyticsManager::LogPatternCompleted(*name, *CurrentMeta);

    const Album* album = CatalogueAlbumOf(CurrentMeta->PatternId);
    if (!album)
        return;
    int completed = 0;
    float seconds = 0;
    for (const PatternMetaPtr& meta : GetPatterns(album->Id)) {
        completed += meta->PatternState == PatternStates::Completed ? 1 : 0;
        seconds += meta->timeSpendInPattern;
    }
    // The total comes from the album's list of ids, not from the metas found, so an album with 3
    // ids of which only 2 have metas reports at most 2 of 3 and is not called complete.
    const int total = static_cast<int>(album->PatternsId.size());
    AnalyticsManager::LogAlbumProgress(album->Name, completed, total);
    if (completed == total)
        AnalyticsManager::LogAlbumComplete(album->Name, seconds);
}

} // namespace Tessaly::Stitch::UI
