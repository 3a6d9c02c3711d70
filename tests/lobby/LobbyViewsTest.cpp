/*
 * Drives the lobby by presses, drags and direct calls to the menu controller, then checks that
 * what the cards, tiles, tabs and windows show agrees with the state the controller, the backend
 * and the stored files hold. The fixture launches a returning player and waits for the pattern
 * metas before a test body runs. Tests then move from page to page, giving the clock time after
 * each press, because pages and windows come and go over time. A few views are built on their own
 * from a line of QML instead.
 */
#include "backend/account/UserManager.h"
#include "engine/graphics/Texture.h"
#include "engine/time/Time.h"
#include "framework/tabs/TabManager.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "lobby/lists/AlbumsScrollList.h"
#include "lobby/lists/CategoryView.h"
#include "lobby/lists/MenuCategoryElementView.h"
#include "lobby/lists/PatternElementView.h"
#include "lobby/lists/PatternView.h"
#include "lobby/tabs/LobbyTabView.h"
#include "support/AnalyticsLog.h"
#include "support/HouseAdPlayer.h"
#include "support/OnlineTest.h"

#include <QDir>

#include <map>

using namespace Tessaly::Stitch::UI;
using testing::ElementsAre;

namespace {

// The constants are ids in the test catalogue. For the album patterns used here the number is the
// album's id followed by two digits: 101 is in album 1, 302 in album 3 and 505 in album 5.
class LobbyViewsTest : public OnlineTest
{
protected:
    static constexpr int kFirstStitches = 1;
    static constexpr int kInBloom = 3;
    static constexpr int kFarAway = 5;
    static constexpr int kSmallPattern = 101;

    void SetUp() override
    {
        // Comes before the launch, so the lobby starts against a backend that has no promotions to
        // show.
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        // The metas arrive some time after the launch, and the tests dereference this one without
        // a check. A failed ASSERT in SetUp keeps the test body from running at all.
        ASSERT_TRUE(AdvanceUntil([] { return Library()->GetPatternMeta(kSmallPattern) != nullptr; }));
        Advance(0.5);
    }

    static MenuController* Library() { return MenuController::instance; }

    // The 0.6 seconds let a page or window finish coming or going. Where a pattern is opened from
    // its tile, the tests use Press and wait for IsGame instead, as loading has no fixed length.
    void Go(const QString& path)
    {
        Press(path);
        Advance(0.6);
    }

    /// Hands the lobby the same catalogue again, with one album changed.
    void ChangeAlbum(int albumId, const std::function<void(Album&)>& change)
    {
        CategoryAlbumStructure catalogue;
        for (const auto& [id, category] : Library()->GetCategories())
            catalogue.categories.push_back(category);
        // The albums come from the first category, so the album to change has to be in it: the
        // result of the find below is dereferenced as it is.
        catalogue.albums = Library()->GetAlbums(catalogue.categories.front().Id);
        change(*std::ranges::find(catalogue.albums, albumId, &Album::Id));
        Library()->SetCategoriesAndAlbums(catalogue, false);
        // The signals go out after the data is in place, so a listener that reads the catalogue at
        // once finds the changed album.
        emit Library()->OnCategoryUpdated();
        emit Library()->OnAlbumsSetted();
        Step();
    }

    // Counts the entries that contain the text anywhere, over the whole log so far, so an expected
    // count includes what earlier steps of the same test logged.
    static int CountEvents(const QString& name)
    {
        return static_cast<int>(AnalyticsLog("firebase").filter(name).size());
    }
};

TEST_F(LobbyViewsTest, TheBottomBarSwitchesTabsAndTheLastPressWins)
{
    EXPECT_EQ(TextOf("Lobby/title"), "Brimlow");
    // No time passes between the two taps, so the second arrives while the first switch is still
    // under way. The first tab must then neither win nor stay behind.
    Tap(CentreOf(Find("importTabButton")));
    Tap(CentreOf(Find("myWorkButton")));
    Advance(0.6);
    EXPECT_EQ(TextOf("Lobby/title"), "My work");
    EXPECT_TRUE(Find("myWorkTab/emptyState"));
    EXPECT_FALSE(Find("importTab") || Find("catalogueTab"));

    // Going back to the tab that is fading out must not leave it faded.
    Tap(CentreOf(Find("profileButton")));
    Tap(CentreOf(Find("myWorkButton")));
    Advance(0.6);
    EXPECT_TRUE(Find("myWorkTab"));
    EXPECT_EQ(Find("Lobby/tabContent")->opacity(), 1);

    // After a game the lobby is on its first tab, and on no other.
    auto* lobby = Find<LobbyTabView>("Lobby");
    // No game is played: the lobby is only told of one and shown again. The checks follow without
    // an Advance, so the first tab has to be there at once, not after a fade.
    lobby->OnOpenGame();
    lobby->setVisible(true);
    EXPECT_TRUE(Find("catalogueTab"));
    EXPECT_FALSE(Find("myWorkTab"));
}

TEST_F(LobbyViewsTest, CardsFollowTheirAlbumsAndCountADiscountDown)
{
    EXPECT_EQ(TextOf("First Stitches/price"), "Free");
    EXPECT_EQ(TextOf("In Bloom/price"), "300");
    EXPECT_EQ(TextOf("In Bloom/partialOwned"), "2 Pics");

    // The countdown starts at 26h 3m 5s, so the minute changes after about five seconds. Seeing
    // 26h 2m proves that the label runs, and that the hours go on past 24 instead of turning into
    // days.
    constexpr qint64 kLeft = 26 * 3600 + 3 * 60 + 5;
    ChangeAlbum(kInBloom, [](Album& album) {
        album.HasDiscount = album.HasEndDiscount = true;
        album.NewPrice = 120;
        album.discountEndTime = Engine::Time::UtcNow().toSecsSinceEpoch() + kLeft;
    });
    EXPECT_EQ(TextOf("In Bloom/price"), "120");
    EXPECT_EQ(TextOf("In Bloom/oldPrice"), "300");
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("In Bloom/saleIcon").startsWith("26h 2m "); }));

    // Only the end time changes here; the new price and both flags were set by the call before.
    // The time runs out halfway through the four seconds, and no further catalogue is handed over,
    // so the card has to go back to the old price by itself.
    ChangeAlbum(kInBloom,
                [](Album& album) { album.discountEndTime = Engine::Time::UtcNow().toSecsSinceEpoch() + 2; });
    Advance(4);
    EXPECT_EQ(TextOf("In Bloom/price"), "300");
    EXPECT_FALSE(Find("In Bloom/saleIcon") || Find("In Bloom/oldPrice"));
}

TEST_F(LobbyViewsTest, AnAlbumIsBoughtOnlyWhenTheBackendAgrees)
{
    Go("In Bloom");
    EXPECT_EQ(CountEvents("album_click"), 1);
    EXPECT_TRUE(Find("pattern302/avalibleForAdsButton"));
    EXPECT_FALSE(Find("pattern301/avalibleForAdsButton"));

    // The game still believes in 300 coins.
    backend.SetWallet({.Coins = 10});
    Go("buyButton");
    EXPECT_FALSE(Find("albumConfirm"));
    EXPECT_EQ(CountEvents("buy_album"), 0);

    // Unlike the call on the backend above, this one lets the game know too. The price of 300
    // leaves 50, which is read from the backend to show that the coins were taken there.
    SetWallet({.Coins = 350});
    Go("buyButton");
    EXPECT_TRUE(Find("albumConfirm"));
    EXPECT_EQ(CountEvents("buy_album"), 1);
    EXPECT_EQ(backend.GetWallet().Coins, 50);

    // The back key leaves the panel, then the page, and asks nothing about quitting.
    PressBack();
    Advance(0.6);
    // The page itself is still open after the first back press. Its buy button and the ad button
    // of pattern 302 are gone because the album now belongs to the player.
    EXPECT_FALSE(Find("albumConfirm") || Find("buyButton") || Find("pattern302/avalibleForAdsButton"));
    PressBack();
    Advance(0.6);
    EXPECT_FALSE(Find("InsideAlbum") || Find("SystemMessage"));
    EXPECT_EQ(TextOf("In Bloom/patternCount"), "0 of 5 done");
    // The bought album is listed in My work although none of its patterns has been begun.
    Go("myWorkButton");
    Go("AlbumsTab");
    EXPECT_TRUE(Find("myWorkTab/In Bloom"));
}

TEST_F(LobbyViewsTest, AnAdCountsTowardsItsAlbum)
{
    Go("NEWTab");
    EXPECT_EQ(TextOf("Under the Sea/adAmountText"), "0/3");
    Go("Under the Sea");
    Press("canBeWatchedOut/watchButton");
    WatchRewardedAd(*this);
    Advance(0.6);
    // Going back shows that the card outside has followed the count, not just the page on which
    // the ad was watched.
    Go("InsideAlbum/backButton");
    EXPECT_EQ(TextOf("Under the Sea/adAmountText"), "1/3");
}

TEST_F(LobbyViewsTest, TilesShowTheirSizeAndKeepASecret)
{
    Library()->OpenAlbum(*Library()->GetAlbumById(kFarAway));
    Advance(0.6);
    auto* tile = Find<PatternView>("pattern501");
    // The number of stitches decides, not either side: 99 x 101 is 9999 and still S, 100 x 100 is
    // 10000 and M, and 200 x 100 is 20000 and L.
    for (const auto& [width, height, size] :
         {std::tuple(99, 101, "S"), std::tuple(100, 100, "M"), std::tuple(200, 100, "L")}) {
        tile->SetDifficulty(width, height);
        EXPECT_EQ(TextOf("pattern501/size"), size);
    }
    EXPECT_TRUE(tile->Preview());

    Wheel({270, 600}, -5);
    Advance(0.6);
    // The next line dereferences the tile, so the test stops here if the scrolling did not bring
    // it up.
    ASSERT_TRUE(Find("pattern505"));
    EXPECT_FALSE(Find<PatternView>("pattern505")->Preview());
}

TEST_F(LobbyViewsTest, APatternCompletedElsewhereShowsSoUntilItIsCleared)
{
    // The completion is reported without the pattern ever being opened here, which is how one from
    // another device looks to this game. The wait below lasts until the user's info has taken it
    // in.
    UserManager::PatternComplete(kSmallPattern, 100);
    ASSERT_TRUE(AdvanceUntil([] { return UserManager::Info().RewardForPatternGiven(kSmallPattern); }));
    Go("First Stitches");
    EXPECT_TRUE(Find("pattern101/completeIcon"));
    EXPECT_TRUE(AdvanceUntil([] { return Library()->GetPatternData(kSmallPattern) != nullptr; }));

    Go("pattern101/menuButton");
    EXPECT_FALSE(Find("continueButton"));
    Go("PatternMenu/clearButton");
    Go("SystemMessage/confirmBTN");
    EXPECT_FALSE(Find("PatternMenu"));

    // After a relaunch the state can only come from what was stored or what the backend reports,
    // so this shows that clearing outlasts the run and that the completion reported earlier does
    // not come back.
    Relaunch();
    Go("First Stitches");
    EXPECT_FALSE(Find("pattern101/completeIcon"));
    EXPECT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::Clear);
}

TEST_F(LobbyViewsTest, APatternCompletedElsewhereWhileItIsBegunHereStaysInProgress)
{
    Go("First Stitches");
    Press("pattern101");
    ASSERT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
    // One stitch in the colour its pixel asks for is enough to make the pattern InProgress. The
    // tests below begin their patterns in the same way.
    Library()->UpdateGame({{.Id = 0, .ColorId = Library()->CurrentPatternData->Pixels[0]}});
    Library()->OpenLobby();
    Advance(0.6);
    // A lost meta is made again from the catalogue beside the stitches that were kept.
    Quit();
    const QString folder = WorkFileWork::PatternFolder(kSmallPattern);
    // The file is removed while the game is down, so neither a copy in memory nor a save on
    // quitting can put it back.
    ASSERT_TRUE(QFile::remove(WorkFileWork::GetFullPath(folder, "Meta", ".json")));
    Relaunch();
    // Checked before the completion is reported: the stitches alone must have given the state
    // back, or the rest of the test would prove nothing about which of the two wins.
    ASSERT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::InProgress);

    UserManager::PatternComplete(kSmallPattern, 100);
    ASSERT_TRUE(AdvanceUntil([] { return UserManager::Info().RewardForPatternGiven(kSmallPattern); }));
    Go("myWorkButton");
    EXPECT_TRUE(Find("pattern101/inProgressIcon"));
    EXPECT_FALSE(Find("pattern101/completeIcon"));
    EXPECT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::InProgress);
}

TEST_F(LobbyViewsTest, ABegunPatternIsInMyWorkAndItsMenuStartsItAgain)
{
    Go("First Stitches");
    Press("pattern101");
    ASSERT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
    EXPECT_EQ(CountEvents("Open_Pattern_clicked"), 1);
    Library()->UpdateGame({{.Id = 0, .ColorId = Library()->CurrentPatternData->Pixels[0]}});
    Library()->OpenLobby();
    Go("InsideAlbum/backButton");

    Go("myWorkButton");
    Go("pattern101/menuButton");
    PressBack();
    Advance(0.6);
    EXPECT_FALSE(Find("PatternMenu"));

    Go("pattern101/menuButton");
    Go("renewButton");
    // Declining closes only the question. The pattern menu stays open behind it, which is why
    // renewButton can be pressed again below without opening the menu anew.
    Go("SystemMessage/declineBTN");
    EXPECT_FALSE(Library()->IsGame());
    EXPECT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::InProgress);
    Go("renewButton");
    Go("SystemMessage/confirmBTN");
    EXPECT_TRUE(Library()->IsGame());
    // A pixel without a stitch holds -1, so the stitch put at id 0 above is gone and the game did
    // not simply go on from it.
    EXPECT_EQ(Library()->CurrentProgress->pixels[0], -1);
}

TEST_F(LobbyViewsTest, ErasingABegunPictureAsksFirstAndAnyNoKeepsEveryFile)
{
    Go("First Stitches");
    Press("pattern101");
    ASSERT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
    Library()->UpdateGame({{.Id = 0, .ColorId = Library()->CurrentPatternData->Pixels[0]}});
    Library()->OpenLobby();
    Go("InsideAlbum/backButton");
    Go("myWorkButton");

    const QDir folder(WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(kSmallPattern)));
    // Maps each file name to its bytes, so comparing two results finds a file that was added,
    // removed or rewritten. The folder is read anew on each call.
    const auto files = [&folder] {
        std::map<QString, QByteArray> contents;
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            contents[name] = file.readAll();
        }
        return contents;
    };
    const auto before = files();
    // Both files have to exist now, or finding them gone after the erasure at the end would prove
    // nothing.
    ASSERT_TRUE(before.contains("Progress.json") && before.contains("History.json"));

    // The two ways to say no: the button and the back key. Each has to close the question alone
    // and leave the menu open.
    const std::function<void()> declines[] = {[this] { Go("SystemMessage/declineBTN"); },
                                              [this] {
                                                  PressBack();
                                                  Advance(0.6);
                                              }};
    for (const auto& decline : declines) {
        Go("pattern101/menuButton");
        Go("PatternMenu/clearButton");
        ASSERT_TRUE(Find("SystemMessage"));
        EXPECT_TRUE(Find("SystemMessage")->property("destructive").toBool());
        EXPECT_EQ(TextOf("SystemMessage/confirmBTN"), "Erase");
        decline();
        EXPECT_FALSE(Find("SystemMessage"));
        EXPECT_TRUE(Find("PatternMenu"));
        // Closes the menu that the refusal left open, so that the next round starts from My work
        // again.
        PressBack();
        Advance(0.6);
        EXPECT_EQ(files(), before);
        EXPECT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::InProgress);
    }

    Go("pattern101/menuButton");
    Go("PatternMenu/clearButton");
    Go("SystemMessage/confirmBTN");
    EXPECT_FALSE(Find("PatternMenu"));
    // Clearing leaves the player in the lobby, while renewing goes straight into the game.
    EXPECT_FALSE(Library()->IsGame());
    EXPECT_FALSE(folder.exists("Progress.json") || folder.exists("History.json"));
    EXPECT_EQ(Library()->GetPatternMeta(kSmallPattern)->PatternState, PatternStates::Clear);
}

TEST_F(LobbyViewsTest, TheTutorialPatternOpensFromMyWork)
{
    // Setting the state by hand puts the tutorial among the begun patterns without a stitch being
    // made. Its tile is then found by its id, 33.
    Library()->GetPatternMeta(PatternLibrary::kTutorialPatternId)->PatternState = PatternStates::InProgress;
    Go("myWorkButton");
    Press("pattern33");
    EXPECT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
}

TEST_F(LobbyViewsTest, TheImportButtonTakesTheFirstSlot)
{
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Library()->CreateCustomPattern({30, 20}, 2, Engine::Texture::FromImage(photo));
    // Creating a pattern from a photo also opens it, so the test has to wait for the game before
    // it can return to the lobby.
    ASSERT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
    Library()->OpenLobby();

    Go("importTabButton");
    const QQuickItem* button = Find("importButton");
    const QQuickItem* tile = Find("pattern100000");
    ASSERT_TRUE(button && tile);
    // The button is a square with the tile's width as its side, whatever the height of the tile.
    EXPECT_EQ(button->size(), QSizeF(tile->width(), tile->width()));
    EXPECT_GT(tile->x(), button->x() + button->width());
}

TEST_F(LobbyViewsTest, APictureIsScaledEvenlyOnTilesInTheMenuAndInMyWork)
{
    // A texel drawn as wide as it is tall gives 1.
    const auto stretch = [](const QQuickItem* view) {
        const auto* texture = view->property("texture").value<Engine::Texture*>();
        const QRect region = view->property("region").toRect();
        // An empty region stands for the whole texture. A region of 32 x 28 texels drawn at 160 x
        // 140 gives 5 / 5 = 1; drawn at 160 x 160 it would give 5 / 5.71, about 0.88.
        const QSizeF texels = region.isEmpty() ? QSizeF(texture->Size()) : QSizeF(region.size());
        const QRectF drawn = view->mapRectToScene(view->boundingRect());
        return drawn.width() / texels.width() / (drawn.height() / texels.height());
    };
    const auto texture = [](const QQuickItem* view) {
        return view->property("texture").value<Engine::Texture*>();
    };
    // The stitches of a begun pattern lie over its picture.
    const auto expectEven = [&](const QString& tile, bool begun) {
        SCOPED_TRACE(tile.toStdString());
        for (const QString& layer : begun ? QStringList{"picture", "stitches"} : QStringList{"picture"}) {
            const QQuickItem* view = Find(tile + "/" + layer);
            // A failed ASSERT leaves only this lambda, so the test goes on with the next tile.
            ASSERT_TRUE(view && texture(view)) << layer.toStdString();
            // A texture that is still loading has an empty size, and stretch would divide by zero.
            ASSERT_TRUE(AdvanceUntil([&] { return !texture(view)->Size().isEmpty(); }));
            EXPECT_NEAR(stretch(view), 1, 1e-3) << layer.toStdString();
        }
    };
    // 32 x 28 and 28 x 36 begun, then 30 x 34 and 36 x 28 still clear.
    const std::vector<int> begun = {102, 106};
    for (const int id : begun) {
        Library()->OpenGame(id);
        ASSERT_TRUE(AdvanceUntil([] { return Library()->IsGame(); }));
        Library()->UpdateGame({{.Id = 0, .ColorId = Library()->CurrentPatternData->Pixels[0]}});
        Library()->OpenLobby();
        Advance(0.6);
    }
    for (const QSize size : {QSize(540, 960), QSize(540, 1170), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Resize(size);
        Library()->OpenAlbum(*Library()->GetAlbumById(kFirstStitches));
        Advance(0.6);
        for (const int id : {102, 104, 105, 106})
            expectEven(QString("InsideAlbum/pattern%1").arg(id), std::ranges::find(begun, id) != begun.end());
        // The album page has to be closed before My work is opened, and each size ends back on the
        // catalogue so that the next one starts from the same place.
        Go("InsideAlbum/backButton");

        Go("myWorkButton");
        for (const int id : begun) {
            expectEven(QString("myWorkTab/pattern%1").arg(id), true);
            Go(QString("myWorkTab/pattern%1/menuButton").arg(id));
            expectEven("PatternMenu", true);
            PressBack();
            Advance(0.6);
        }
        Go("catalogueButton");
    }
}

TEST_F(LobbyViewsTest, ARowOfTilesGlidesAndSpringsBackToItsEdge)
{
    auto* row = Make<MenuCategoryElementView>(R"(MenuCategoryElementView {
        id: row
        width: 540; height: 246
        viewport: row; elementRoot: root; scroll: area
        SwipeArea { id: area; anchors.fill: parent; Item { id: root } }
    })");
    // Set before UpdateElement, so that the action is there when the tiles are filled.
    row->InnerSetElementAction = [](const PatternMetaPtr& meta, PatternView* tile) {
        tile->SetPattern(meta, {}, -1, false);
    };
    row->UpdateElement(kFirstStitches);

    // The row already stands at its left edge, so pulling it to the right moves it past the edge,
    // to a position above 0, and letting go brings it back.
    Drag({100, 100}, {400, 100});
    EXPECT_GT(row->RootPosition(), 0);
    Advance(0.5);
    EXPECT_EQ(row->RootPosition(), 0);

    Drag({520, 100}, {20, 100}, 6);
    Advance(2);
    // Six tiles of 246 make 1476, so in a view of 540 the right edge is reached at -936. The drag
    // covers only 500 of that; the rest is the glide, which must stop exactly at the edge.
    EXPECT_EQ(row->RootPosition(), 540 - 6 * 246);
    EXPECT_EQ(row->GetElementIfExists(5)->objectName(), "pattern106");
}

/// The catalogue's category page that is showing.
const CategoryView* ShownCategoryPage(QQuickItem* item)
{
    // Searches depth first and skips hidden branches whole, so a page under a hidden parent is not
    // found. The item passed in is not tested itself, and the result is null when no page shows.
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (const auto* page = qobject_cast<const CategoryView*>(child))
            return page;
        if (const CategoryView* page = ShownCategoryPage(child))
            return page;
    }
    return nullptr;
}

TEST_F(LobbyViewsTest, EachCategoryPageHoldsItsCardsWhenItShows)
{
    QQuickItem* catalogue = Find("catalogueTab");
    auto* tabs = Engine::FindInChildren<TabManager>(catalogue);
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->Count(), Library()->GetCategories().Count());
    // With three pages or more, the last tab, tab 1 and tab 0 are three different pages, and going
    // from the first to the last passes over at least one.
    ASSERT_GE(tabs->Count(), 3);

    // Straight to the last page, then back past the others.
    for (const int tab : {tabs->Count() - 1, 1, 0}) {
        SCOPED_TRACE(tab);
        tabs->SetCurrentTab(tab);
        Advance(0.6);
        const CategoryView* page = ShownCategoryPage(catalogue);
        ASSERT_TRUE(page);
        // The two counts are added so that a page with only albums or only patterns passes as
        // well.
        EXPECT_GT(page->AlbumCount() + page->PatternCount(), 0);
    }
}

TEST_F(LobbyViewsTest, APlainListKeepsACardForEachAlbum)
{
    auto* list = Make<AlbumsScrollList>("AlbumsScrollList { content: cards; Column { id: cards } }");
    const QQuickItem* cards = list->childItems().first();
    list->Init();
    for (const int category : {1, 2}) {
        // The second call has to replace the cards of the first: were they added up, the count
        // would be too high for category 2.
        list->SetAlbums(Library()->GetAlbums(category));
        EXPECT_EQ(cards->childItems().size(), std::ssize(Library()->GetAlbums(category)));
    }
    list->setVisible(false);
    // The cards are counted a step after the list is hidden, so they need not be gone within the
    // call itself.
    Step();
    EXPECT_THAT(cards->childItems(), testing::IsEmpty());
}

TEST_F(GameTest, ATileTellsATapFromAHold)
{
    auto* tile = Make<PatternElementView>("PatternElementView { width: 200; height: 200 }");
    QList<bool> holds;
    tile->PatternClickAction = [&](bool isHold) { holds.append(isHold); };
    // A touch of 0.1 seconds is a tap and one of a second is a hold. The empty Touch lifts the
    // finger, and exactly two entries show that letting go after a hold does not report a tap as
    // well.
    for (const double seconds : {0.1, 1.0}) {
        Touch({{100, 100}});
        Advance(seconds);
        Touch({});
        Advance(0.5);
    }
    EXPECT_THAT(holds, ElementsAre(false, true));
}

} // namespace
