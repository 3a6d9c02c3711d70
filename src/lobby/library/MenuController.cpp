/*
 * Holds the lobby controller's library side: it reacts to pausing and closing, tells the views
 * about changed patterns and albums, clears patterns, creates patterns from pictures, and opens
 * the purchase and exit dialogs. Changes go into the library's dictionaries and to the saver, and
 * signals then tell the views. An import is built, stored, charged for, listed and opened in that
 * order. It shares _openRequests with the code that opens patterns, so a late result can tell that
 * the player has moved on.
 */
#include "lobby/library/MenuController.h"

#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/content/AssetProvider.h"
#include "economy/shop/AlbumPurchaseView.h"
#include "engine/core/App.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/Preferences.h"
#include "framework/windows/OpenPopUp.h"
#include "framework/windows/PopUpManager.h"
#include "game/builder/PatternTexture.h"
#include "game/records/WorkFileWork.h"
#include "game/rules/StitchController.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kFirstSessionEndedKey = "FirstSessionEnded";
constexpr double kCannotSaveSeconds = 6;

Engine::PerRun<MenuEvents> events;

} // namespace

MenuEvents* MenuController::Events()
{
    return &*events;
}

void MenuController::OnCreated()
{
    instance = this;
    // Connects signal to signal, so a purchase reaches the views as OnAlbumUpdated without passing
    // through UpdateAlbum, and no OnPatternUpdated follows from it here.
    connect(UserManager::Events(), &UserEvents::onAlbumBought, this, &MenuController::OnAlbumUpdated);
    _saver.SetFailingHandler(this, [](bool failing) {
        if (!failing) {
            Engine::Console::Info("The work that could not be saved is saved now");
            return;
        }
        PopUpManager::ShowInfoField(
            QT_TRANSLATE_NOOP("Terms",
                              "Your work cannot be saved: the storage is full or locked. The game keeps "
                              "it and tries again."),
            kCannotSaveSeconds);
    });
}

// Android may kill a paused app without further notice, so the running game is written now, and
// anything that failed to save earlier gets another try.
void MenuController::OnAppPaused(bool paused)
{
    if (!paused)
        return;
    SaveRunningGame();
    _saver.RetryUnsaved();
    EndFirstSession();
}

void MenuController::OnDestroyed()
{
    SaveRunningGame();
    _saver.RetryUnsaved();
}

// Runs its body once: the stored key blocks it in later runs, and the flag on UserManager blocks
// it for players who are not in their first session.
void MenuController::EndFirstSession()
{
    if (!UserManager::FirstSession() || Engine::Preferences::Has(kFirstSessionEndedKey))
        return;
    Engine::Console::Info("++++++++++++ FirstSession end");
    StitchController::StartTutorialPattern = false;
    UserManager::SetFirstSession(false);
    Engine::Preferences::SetInt(kFirstSessionEndedKey, 1);
    AnalyticsManager::FirstSessionEnd(CurrentMeta.get());
}

// Static so that callers need not check for a lobby; without a controller the answer is null, the
// same as when no album qualifies.
const Album* MenuController::AlbumCanBeWatched()
{
    return instance ? instance->FirstNewAlbum() : nullptr;
}

const Album* MenuController::AlbumCanBeWatchedSale()
{
    return instance ? instance->FirstAlbumOnSale() : nullptr;
}

void MenuController::SetPatterns(const std::vector<PatternMetaPtr>& metas)
{
    _patternDictionary.Clear();
    for (const PatternMetaPtr& meta : metas)
        _patternDictionary.Set(meta->PatternId, meta);
    // Emitted after the dictionary is filled, so a view that queries the library in response sees
    // the complete new set.
    emit OnPatternsSetted();
}

void MenuController::UpdatePattern(int patternId)
{
    const PatternMetaPtr meta = GetPatternMeta(patternId);
    if (!meta)
        return;
    meta->Updated = true;
    emit OnPatternUpdated(patternId);
    // Patterns outside the catalogue have no album there, so they announce only themselves.
    if (const Album* album = CatalogueAlbumOf(patternId))
        emit OnAlbumUpdated(album->Id);
}

void MenuController::UpdateAlbum(int albumId)
{
    emit OnAlbumUpdated(albumId);
    if (const Album* album = GetAlbumById(albumId)) {
        for (const int patternId : album->PatternsId)
            emit OnPatternUpdated(patternId);
    }
}

void MenuController::ClearPattern(int patternId)
{
    const PatternMetaPtr meta = GetPatternMeta(patternId);
    if (!meta)
        return;
    meta->PatternState = PatternStates::Clear;
    meta->Updated = true;
    // The cleared state is stored before the stitches are removed. StartGame ignores stored
    // progress for a clear pattern, so if the app dies in between, leftover stitches do not come
    // back.
    _saver.Save(*meta);

    DropProgress(patternId);
    // The pattern may be the current one, and a history still held here would be written back by
    // the next save.
    if (CurrentMeta && CurrentMeta->PatternId == patternId)
        CurrentHistory.reset();
    _historyDictionary.remove(patternId);
    _saver.Remove(patternId, PatternFiles::kHistory);
    UpdatePattern(patternId);
}

void MenuController::CreateCustomPattern(QSize size, int colorsAmount, const Engine::TexturePtr& preview,
                                         const ImportCharge& charge,
                                         const std::function<void(ImportEnd)>& ended)
{
    const auto tell = [ended](ImportEnd end) {
        if (ended)
            ended(end);
    };
    if (!PatternTexture::Instance || !preview)
        return tell(ImportEnd::NotBuilt);
    const PatternMetaPtr meta = NewCustomMeta(size.width(), size.height(), colorsAmount);
    // Counts as a request to open, so a pattern still being built for an earlier request finds
    // itself overtaken and does not open over this one.
    const int request = ++_openRequests;
    const auto built = [this, meta, picture = preview->Image(), charge, tell,
                        request](const PatternDataPtr& cells) {
        const QString folder = WorkFileWork::PatternFolder(meta->PatternId);
        // Nothing has been charged or listed at this point, so removing the folder is all the
        // undoing that is needed.
        if (!cells) {
            WorkFileWork::RemoveFolder(folder);
            return tell(ImportEnd::NotBuilt);
        }
        if (const auto failure = KeepCustomPattern(*meta, cells, picture);
            failure != Engine::Files::WriteFailure::None)
            return tell(failure == Engine::Files::WriteFailure::NoRoom ? ImportEnd::NoRoom
                                                                       : ImportEnd::NotKept);

        // A kill before the answer leaves a whole pattern, which the next start finds in its folder.
        const auto paid = Engine::Guarded(this, [this, meta, cells, tell, request] {
            // Must come before OpenGame, which looks the pattern up in the library by its id.
            ListCustomPattern(meta, cells);
            emit OnAlbumsSetted();
            // Not in place of a pattern that the player has opened meanwhile.
            if (request == _openRequests)
                OpenGame(meta->PatternId);
            tell(ImportEnd::Made);
        });
        const auto refused = Engine::Guarded(this, [folder, tell] {
            WorkFileWork::RemoveFolder(folder);
            tell(ImportEnd::NotPaid);
        });
        // Without a charge the pattern counts as paid at once and takes the same path.
        if (charge)
            charge(paid, refused);
        else
            paid();
    };
    PatternTexture::Instance->CreatePatternData(meta, Engine::Guarded(this, built), preview, true);
}

void MenuController::OpenLastCustom()
{
    if (_customPatterns && !_customPatterns->PatternsId.empty())
        OpenGame(_customPatterns->PatternsId.back());
}

void MenuController::BuyAlbum(int albumId, const PatternMetaPtr& patternMeta)
{
    const Album* album = GetAlbumById(albumId);
    // The window needs a parent item, and the first child of the scene serves as one, so nothing
    // opens before the scene has children.
    if (!album || childItems().isEmpty())
        return;
    auto* window = AssetProvider::GetPrefab("AlbumBuyConfirm")
                       .Instantiate<Tessaly::UI::Stitch::AlbumPurchaseView>(childItems().constFirst());
    if (!window)
        return;
    Engine::BringToFront(window);
    window->Open(*album, patternMeta);
}

void MenuController::OpenStore()
{
    OpenPopUp::OpenShop(false);
}

// In a game this asks about returning to the lobby, in the lobby about quitting. Agreeing in a
// game only emits OnBackPressedEvent; the listeners do the leaving.
void MenuController::BackPressed()
{
    const auto ask = [](const QString& key, const QString& text, const std::function<void()>& agree) {
        PopUpManager::ShowAlert(PopUpType::SystemMessage, key, false, text, 0, agree, [] {});
    };
    if (_isGame) {
        ask("ExitToLobby", QT_TRANSLATE_NOOP("Terms", "Are you sure you want to exit to lobby?"),
            Engine::Guarded(this, [this] { emit OnBackPressedEvent(); }));
    } else {
        ask("QuitGame", QT_TRANSLATE_NOOP("Terms", "Are you sure you want to quit the game?"),
            Engine::App::Quit);
    }
}

} // namespace Tessaly::Stitch::UI
