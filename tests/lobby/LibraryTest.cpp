/*
 * Checks the pattern library, the replay and the tutorial pages by what they store, hold and show.
 * LibraryTest writes a small catalogue to storage and starts a MenuController on it, so a test can
 * open, stitch, clear or finish patterns and then read the files back past the controller. Restart
 * makes a new controller over the same files. Two tests launch the whole game with a backend
 * instead, and the last ones run the replay and the tutorial by themselves.
 */
#include "backend/account/UserManager.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/windows/PopUpManager.h"
#include "game/completion/Congratulations.h"
#include "game/completion/HistoryAnimation.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "lobby/tutorial/TutorialPageWindow.h"
#include "support/OnlineTest.h"

#include <QSignalSpy>

namespace {

using namespace Tessaly::Stitch::UI;
using testing::ElementsAre;

constexpr int kSide = 10;
constexpr int kFreeAlbum = 1;
constexpr int kPaidAlbum = 2;

template <class T>
std::optional<T> Stored(int patternId, const QString& file)
{
    // Reads the file from storage and not from the controller, so it shows what a restart would
    // find. The answer is empty if there is no such file.
    return WorkFileWork::LoadFile<T>(WorkFileWork::PatternFolder(patternId), file);
}

PixelList Cells(int first, int count, int color = 0)
{
    PixelList cells;
    // Ids are not held to the board, and a test uses that to send cell 100 to a board with cells 0
    // to 99.
    for (int id = first; id < first + count; ++id)
        cells.push_back({id, {id % kSide, id / kSide}, color});
    return cells;
}

Engine::TexturePtr Photo()
{
    QImage image(kSide, kSide, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    image.setPixelColor(0, 0, Qt::blue);
    return Engine::Texture::FromImage(image);
}

/// A lobby controller without a backend, over a stored library: patterns 1 and 2 are free, 3 is for sale,
/// and 2 is listed by both albums.
class LibraryTest : public GameTest
{
protected:
    LibraryTest()
    {
        CategoryAlbumStructure catalogue;
        catalogue.albums.resize(2);
        catalogue.albums[0].Id = kFreeAlbum;
        catalogue.albums[0].PatternsId = {1, 2};
        Album& paid = catalogue.albums[1];
        paid.Id = kPaidAlbum;
        paid.PatternsId = {2, 3};
        paid.Price = 300;
        paid.New = paid.HasDiscount = paid.AdsAvailable = true;
        paid.AdsAmount = 3;
        catalogue.categories = {{"NEW", 7, 0, {99, kFreeAlbum, kPaidAlbum}, false}};
        WorkFileWork::WriteFile(catalogue, "PatternsData", "Structure");
        for (const int id : {1, 2, 3}) {
            const QString folder = WorkFileWork::PatternFolder(id);
            WorkFileWork::WriteFile(PatternMeta(id, {}, kSide, kSide, 2, false), folder, "Meta");
            const std::vector<int> cells(std::size_t{kSide} * kSide);
            WorkFileWork::WriteFile(PatternData(cells, {{255, 0, 0, 255}, {0, 0, 255, 255}}, kSide, kSide),
                                    folder, "Data");
        }
        // Comes last, as the controller has to find the library in storage when it starts.
        Restart();
    }

    void Restart()
    {
        Open();
        menu = Make<MenuController>("MenuController { Item {} PatternTexture {} }");
        Step();
    }

    bool Opens(int id)
    {
        bool opened = false;
        menu->OpenGame(id, [&](bool answer) { opened = answer; });
        return opened;
    }

    void Stitch(const PixelList& cells)
    {
        menu->UpdateGame(cells);
        Step();
    }

    MenuController* menu = nullptr;
};

TEST_F(LibraryTest, OwnershipDecidesWhatOpensAndWhatIsOffered)
{
    UserManager::instance = Make<UserManager>("UserManager {}");
    EXPECT_TRUE(Opens(2)) << "the first album that lists it is free";
    menu->OpenLobby();
    EXPECT_FALSE(Opens(3));
    EXPECT_FALSE(Opens(4));
    EXPECT_EQ(MenuController::AlbumCanBeWatched(), menu->GetAlbumById(kPaidAlbum));
    EXPECT_EQ(MenuController::AlbumCanBeWatchedSale(), menu->GetAlbumById(kPaidAlbum));

    PlayerScriptData& player = UserManager::instance->myInfo.scriptData;
    player.patternsOwned = {3};
    player.partialAlbumsOwned = {kPaidAlbum};
    EXPECT_TRUE(Opens(3));
    EXPECT_EQ(menu->GetAlbumsByAvailability(true, false).size(), 0U);

    // Without this the single purchase of pattern 3 would still open it and hide whether owning
    // the album is enough.
    player.patternsOwned.clear();
    player.albumsOwned = {kPaidAlbum};
    EXPECT_TRUE(Opens(3));
    EXPECT_EQ(menu->GetAlbumsByAvailability(true, true).size(), 1U);
    EXPECT_EQ(MenuController::AlbumCanBeWatched(), nullptr);
}

TEST_F(LibraryTest, SavesAtTheTwentiethCellAndWhenPaused)
{
    ASSERT_TRUE(Opens(1));
    // 18 cells and then one outside the board make 19 changes, one short of a save.
    Stitch(Cells(10, 18));
    Stitch(Cells(kSide * kSide, 1));
    EXPECT_FALSE(Stored<ProgressData>(1, "Progress"));

    // Clearing a cell is the twentieth change and brings the save. Cells 10, 11 and 12 were
    // stitched as numbers 0, 1 and 2, and the clearing turns the 0 into -1.
    Stitch(Cells(10, 1, kNoColor));
    const PatternHistory history = Stored<PatternHistory>(1, "History").value();
    EXPECT_THAT(std::span(history.cellsOrder).subspan(10, 3), ElementsAre(-1, 1, 2));
    EXPECT_EQ(Stored<PatternMeta>(1, "Meta")->PatternState, PatternStates::InProgress);

    Stitch(Cells(50, 1, 1));
    const std::vector<int> stitched = menu->CurrentProgress->pixels;
    PauseFor(1);
    EXPECT_EQ(Stored<ProgressData>(1, "Progress")->pixels, stitched);
}

TEST_F(LibraryTest, NothingClearedComesBack)
{
    // The first is cleared while another is current, the second while it is current itself.
    for (const int id : {1, 2}) {
        ASSERT_TRUE(Opens(id));
        menu->UpdateGame(Cells(0, 30));
        menu->OpenLobby();
    }
    for (const int id : {1, 2}) {
        menu->ClearPattern(id);
        // The save has to come after the clearing: a controller that still held the old progress
        // would write it back here.
        menu->Save();
        EXPECT_EQ(Stored<PatternMeta>(id, "Meta")->PatternState, PatternStates::Clear);
        EXPECT_FALSE(menu->GetProgressData(id));
        EXPECT_FALSE(menu->GetHistoryData(id));
    }
}

TEST_F(LibraryTest, ACompletedPatternKeepsItsHistoryAndNeverTakesAnothersProgress)
{
    const QSignalSpy completions(menu, &MenuController::OnGameCompletedEvent);
    ASSERT_TRUE(Opens(1));
    menu->UpdateGame(Cells(0, kSide * kSide));
    menu->Gamecompleted();
    menu->Gamecompleted();
    EXPECT_EQ(completions.count(), 1);

    ASSERT_TRUE(Opens(2));
    Stitch(Cells(0, 3));
    menu->OpenLobby();
    // Pattern 2 was the last one played, so its three cells are the progress that could end up
    // under 1 when sharing turns to 1. Sharing also sends the completed signal again, which makes
    // two.
    menu->OpenShare(1);
    menu->Save();
    EXPECT_EQ(completions.count(), 2);
    EXPECT_EQ(Stored<PatternMeta>(1, "Meta")->PatternState, PatternStates::Completed);
    EXPECT_TRUE(Stored<PatternHistory>(1, "History"));
    EXPECT_FALSE(Stored<ProgressData>(1, "Progress"));
}

TEST_F(LibraryTest, ABuildThatEndsLateLeavesTheOpenGameAlone)
{
    menu->CreateCustomPattern({kSide, kSide}, 2, Photo());
    // The build started above is still running when pattern 1 opens. When it ends it may store its
    // pattern but not switch games.
    ASSERT_TRUE(Opens(1));
    Advance(2);
    EXPECT_EQ(menu->CurrentMeta->PatternId, 1);
    EXPECT_TRUE(menu->GetPatternData(MenuController::StartCustomPatternId));
}

TEST_F(LibraryTest, ImportsOutliveTheCatalogueAndThePreferences)
{
    menu->CreateCustomPattern({kSide, kSide}, 2, Photo());
    ASSERT_TRUE(AdvanceUntil([&] { return menu->IsGame(); }));
    // Takes away the preferences and the catalogue, so the import and the next free id must be
    // found from what else is in storage.
    Engine::Preferences::DeleteAll();
    WorkFileWork::RemoveFile("PatternsData", "Structure");
    Restart();

    EXPECT_TRUE(Opens(100000));
    menu->CreateCustomPattern({kSide, kSide}, 2, Photo());
    // It is listed once it is kept.
    ASSERT_TRUE(AdvanceUntil([&] { return menu->IsGame() && menu->CurrentMeta->PatternId == 100001; }));
    EXPECT_THAT(menu->GetAlbumById(MenuController::kCustomAlbumId)->PatternsId, ElementsAre(100000, 100001));
}

using LibraryStartTest = OnlineTest;

TEST_F(LibraryStartTest, MissingMetasAreAskedForAgainAfterAPause)
{
    backend.Event("ChangeFirstSessionSegment");
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return MenuController::instance != nullptr; }));
    MenuController* menu = MenuController::instance;
    // Stops the backend as soon as the albums are set, so the metas still missing can no longer be
    // fetched.
    QObject::connect(
        menu, &MenuController::OnAlbumsSetted, menu, [&] { backend.Stop(); }, Qt::SingleShotConnection);
    const auto failures = [&] { return console.Lines().filter("MissingMeta failed").size(); };
    ASSERT_TRUE(AdvanceUntil([&] { return failures() > 0; }));
    // A single failure after a further second shows that there is a wait before the next request,
    // which then gets up to 30 seconds to succeed.
    Advance(1);
    EXPECT_EQ(failures(), 1);

    backend.Start();
    EXPECT_TRUE(AdvanceUntil([] { return Stored<PatternMeta>(101, "Meta").has_value(); }, 30));
}

TEST_F(LibraryStartTest, ATutorialThatWasLeftDoesNotComeBackWithTheLobby)
{
    backend.ClearPromotions();
    LaunchAs(Player::FirstSession);
    Press("Tutorial/closeButton");
    Advance(1);
    Press("exitButton");
    ASSERT_TRUE(WaitFor("Lobby"));
    // Loading the scene builds the lobby anew, which is when a tutorial still marked as open would
    // return. The controller is looked up afresh after it.
    Engine::Scenes::Instance().Load("MenuScene");
    Advance(2);
    EXPECT_FALSE(MenuController::instance->IsGame());
}

using ReplayTest = GameTest;

TEST_F(ReplayTest, DrawsInStitchingOrderAndLeavesClearedCellsOut)
{
    auto* replay = Make<HistoryAnimation>("Replay { width: 200; height: 200 }");
    int ends = 0;
    replay->AnimationEndAction = [&] { ++ends; };
    const auto drawn = [&] {
        QString row;
        for (const Engine::Color32 color : replay->Picture()->GetPixels())
            row += color.a ? 'x' : '.';
        return row;
    };
    const auto pattern =
        std::make_shared<PatternData>(PatternData({0, 0, kNoColor, 0, 0}, {{9, 9, 9, 255}}, 5, 1));
    const auto history = std::make_shared<PatternHistory>();
    // Each entry says when that cell was stitched, and the lowest comes first. Cell 2 has the
    // lowest number but no stitch in the pattern, so it is passed over; then come cell 4 with 2,
    // cell 3 with 5 and cell 0 with 7. Cell 1 was cleared, marked -1, and is left out.
    history->cellsOrder = {7, -1, 0, 5, 2};

    replay->StartHistoryAnimation({}, pattern, history);
    EXPECT_EQ(drawn(), "....x");
    Step();
    EXPECT_EQ(drawn(), "...xx");
    Advance(1);
    EXPECT_EQ(drawn(), "x..xx");

    replay->StartHistoryAnimation({}, pattern, nullptr);
    EXPECT_EQ(drawn(), "x....");
    replay->CompleteHistoryAnimation();
    Step();
    EXPECT_EQ(drawn(), "xx.xx");
    EXPECT_EQ(ends, 2);
}

TEST_F(ReplayTest, TheRewardGrowsWithThePattern)
{
    auto* replay = Make<HistoryAnimation>("Replay {}");
    for (const auto& [cells, coins] : {std::pair(10000, 100), {10001, 300}, {20000, 300}, {20001, 500}}) {
        // A height of 1 makes the width the cell count. 10000 and 20000 still belong to the lower
        // reward. The amount has to come from the meta alone, as there is no pattern or history.
        replay->StartHistoryAnimation(PatternMeta(1, {}, cells, 1, 2, false), nullptr, nullptr);
        EXPECT_EQ(replay->property("rewardAmount").toInt(), coins) << cells;
    }
}

TEST_F(ReplayTest, SkipNeverLeavesEvenWhenTheReplayEndsUnderTheFinger)
{
    auto* congrats = Make<Tessaly::Stitch::UI::Congratulations>("Congrats {}");
    const QSignalSpy closes(congrats, &Tessaly::Stitch::UI::Congratulations::onClose);
    const auto pattern =
        std::make_shared<PatternData>(PatternData(std::vector(100, 0), {{9, 9, 9, 255}}, 10, 10));
    congrats->ShowWindow(PatternMeta(1, {}, 10, 10, 1, false), pattern, nullptr);
    Advance(0.5);
    const QPointF button = CentreOf(Find("Congrats/skipButton"));

    // Held down while the replay ends by itself, then a quick second tap.
    Touch({button});
    ASSERT_TRUE(
        AdvanceUntil([&] { return Find<HistoryAnimation>("replay")->property("finished").toBool(); }));
    Advance(1);
    Touch({});
    Tap(button);
    EXPECT_EQ(closes.size(), 0);
    EXPECT_TRUE(Find("Congrats/skipButton"));

    Press("Congrats/closeButton");
    EXPECT_EQ(closes.size(), 1);
}

class TutorialTest : public GameTest
{
protected:
    TutorialPageWindow* Show()
    {
        Make("WindowQueue {}");
        PopUpManager::ShowAlert(PopUpType::Tutorial, "Tutorial", true, " ", 0);
        Advance(0.5);
        return Find<TutorialPageWindow>("Tutorial");
    }
    int Page() const { return Find("Tutorial")->property("currentPage").toInt(); }
};

TEST_F(TutorialTest, SwipesStayInRangeAndTheLastPageClosesByItself)
{
    TutorialPageWindow* tutorial = Show();
    const QPointF middle = CentreOf(Find("pages"));
    Drag(middle - QPointF(150, 0), middle + QPointF(150, 0));
    tutorial->SwitchToTheLeft();
    Advance(0.5);
    EXPECT_EQ(Page(), 0);
    Drag(middle + QPointF(150, 0), middle - QPointF(150, 0));
    EXPECT_EQ(Page(), 1);

    // The sixth dot is page 5, the last, so a step to the right has to stay there. Four seconds
    // are too short for it to close, and going back to page 4 must stop the wait, as the six
    // seconds after it show.
    Press("dot6");
    tutorial->SwitchToTheRight();
    Advance(4);
    Press("previousButton");
    Advance(6);
    ASSERT_TRUE(PopUpManager::IsShowing());
    EXPECT_EQ(Page(), 4);

    Press("nextButton");
    Advance(5.1);
    EXPECT_FALSE(PopUpManager::IsShowing());
    EXPECT_TRUE(Engine::Preferences::Has("tutorial"));
}

TEST_F(TutorialTest, AsHelpItWaitsForThePlayer)
{
    TutorialPageWindow::OpenedInTutorialPattern = true;
    Show();
    Press("dot6");
    // Longer than the 5.1 seconds within which the last page closes in the test above.
    Advance(6);
    EXPECT_TRUE(PopUpManager::IsShowing());
}

} // namespace
