/*
 * Brings the lobby up in stages: the stored library is shown first, then the catalogue and the
 * metas that memory lacks are fetched from the backend and merged in. StartUp is a routine that
 * waits for the modules and then for the login, while replies arrive through guarded callbacks.
 * The catalogue's reply leads to LoadMissingMeta, which calls itself again after a failure and
 * hands its result to MergeMissingMeta.
 */
#include "analytics/events/AnalyticsManager.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/client/GSServer.h"
#include "backend/config/GeneralGameConfig.h"
#include "framework/windows/PopUpManager.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"

namespace Tessaly::Stitch::UI {
namespace {

constexpr const char* kMetasEvent = "GetActivePatterns";
constexpr double kFirstRetrySeconds = 2;
constexpr double kLongestRetrySeconds = 30;
constexpr double kTutorialSplashSeconds = 0.2;
constexpr int kFakeTutorialCells = 110;
constexpr int kFakeTutorialColors = 24;

void DismissSplash()
{
    if (GLOBAL::instance)
        GLOBAL::instance->SplashScreenOutAnimation();
}

} // namespace

void MenuController::OnFirstFrame()
{
    StartRoutine(StartUp());
}

Engine::Routine MenuController::StartUp()
{
    // Must come before ReadLibraryMetas, which takes its ids from the albums read here.
    ReadLibrary();
    DismissSplash();
    ReadLibraryMetas();
    emit OnCategoryUpdated();

    co_await Engine::Until([] { return *GLOBAL::modulesInitted; });
    emit OnLogin();
    GSServer::LoadData<CategoryAlbumStructure>(
        "GetCategories", Engine::Guarded(this, std::bind_front(&MenuController::OnCatalogueLoaded, this)),
        {});
    emit OnOpenLobby();
    if (GSServer::instance)
        GSServer::instance->UpdateData();

    // The player's segment is looked at only once the login flag is set; until then the routine
    // stays suspended here.
    co_await Engine::Until([] { return GLOBAL::instance && GLOBAL::instance->FacebookLogedIn; });
    if (UserManager::Info().scriptData.newPlayer_SEG == "firstSession" &&
        GeneralGameConfig::Instance().Value().ShowTutorial)
        LoadTutorPattern();
}

void MenuController::OnCatalogueLoaded(const CategoryAlbumStructure& catalogue)
{
    SetCategoriesAndAlbums(catalogue, true);
    // Done before LoadMissingMeta, so that metas found on disk are no longer among the ids asked
    // of the backend.
    ReadMetasOfNewCatalogue();
    emit OnCategoryUpdated();
    emit OnAlbumsSetted();
    LoadMissingMeta(kFirstRetrySeconds);
}

void MenuController::LoadMissingMeta(double retrySeconds)
{
    std::vector<int> ids = PatternsWithoutMeta();
    // Added whether or not its meta is known, so the request is never empty.
    ids.push_back(kTutorialPatternId);
    const auto merge = [this](const PatternsList& reply) {
        StartRoutine(MergeMissingMeta(reply.patternsMeta));
    };
    const auto retry = [this, retrySeconds](const QString& error) {
        GLOBAL::Log("TEST tutorial: MissingMeta failed to load with error: " + error);
        // The wait doubles up to the limit: 2, 4, 8, 16, then 30 seconds each time. Every attempt
        // collects the missing ids afresh.
        CallLater(retrySeconds, [this, retrySeconds] {
            LoadMissingMeta(std::min(2 * retrySeconds, kLongestRetrySeconds));
        });
    };
    GSServer::LoadMissingMeta<PatternsList>(kMetasEvent, ids, Engine::Guarded(this, merge),
                                            Engine::Guarded(this, retry));
}

// Takes the metas by value, so that the routine owns them however long the reply lives.
Engine::Routine MenuController::MergeMissingMeta(std::vector<PatternMeta> metas)
{
    AnalyticsManager::LogApplicationFullReady();
    if (metas.empty())
        co_return;
    for (PatternMeta& meta : metas) {
        // The tutorial can be under way already, and clearing it would stop its stitches being recorded.
        if (_isGame && CurrentMeta && CurrentMeta->PatternId == meta.PatternId)
            continue;
        ClearPattern(meta.PatternId);
        // A reward already given outranks stored progress; with neither, the state stays as the
        // backend sent it.
        if (UserManager::Info().RewardForPatternGiven(meta.PatternId))
            meta.PatternState = PatternStates::Completed;
        // A meta that was lost or damaged must not cost the stitches kept beside it.
        else if (GetProgressData(meta.PatternId))
            meta.PatternState = PatternStates::InProgress;
        _patternDictionary.Set(meta.PatternId, std::make_shared<PatternMeta>(meta));
    }
    emit OnAlbumsSetted();
    emit Events()->SceneLoaded();

    // The dictionary may change while the loop below is suspended, so it walks a copy of the ids
    // and looks each meta up again. One save a frame spreads the disk work.
    std::vector<int> ids;
    for (const auto& [id, meta] : _patternDictionary)
        ids.push_back(id);
    for (const int id : ids) {
        co_await Engine::NextFrame();
        if (const PatternMetaPtr meta = GetPatternMeta(id))
            _saver.Save(*meta);
    }
    GLOBAL::Log("TEST tutorial: missing meta had been loaded");
}

void MenuController::LoadTutorPattern()
{
    const auto start = [this](const PatternsList& reply) {
        // OpenGame is given only the id, so the meta has to be in the dictionary first.
        for (const PatternMeta& meta : reply.patternsMeta)
            AddPattern(meta);
        StitchController::StartTutorialPattern = true;
        OpenGame(kTutorialPatternId, {}, nullptr, true);
        PopUpManager::ShowAlert(PopUpType::Tutorial, "Tutorial", true, " ", 0);
        CallLater(kTutorialSplashSeconds, DismissSplash);
    };
    GSServer::LoadMissingMeta<PatternsList>(kMetasEvent, {kTutorialPatternId}, Engine::Guarded(this, start),
                                            {});
}

void MenuController::FakeLoadTutorialPattern()
{
    if (GetPatternMeta(kTutorialPatternId))
        return;
    const PatternMeta meta(kTutorialPatternId, {}, kFakeTutorialCells, kFakeTutorialCells,
                           kFakeTutorialColors, false);
    Build(AddPattern(meta), nullptr, [](BuildEnd) {});
}

} // namespace Tessaly::Stitch::UI
