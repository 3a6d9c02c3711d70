/*
 * Checks tab pages that swipe and snap, an opener that calls back after its animation, a masonry
 * of tiles and a list that recycles its cells. The fixtures build each component from a small
 * markup scene, and the tests drive it by touches, scroll positions or direct calls. Results are
 * compared with places worked out from sizes, gaps and paddings. For the masonry and the list it
 * also matters how few items serve many entries, so callbacks note which entry an item shows.
 */
#include "framework/lists/PlacerVertical.h"
#include "framework/lists/ProjectScrollListBehaviour.h"
#include "framework/tabs/AnimatedOpener.h"
#include "framework/tabs/TabManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class TabsTest : public GameTest
{
protected:
    TabsTest()
    {
        // The page is longer than the view and scrolls by itself, so vertical drags have somewhere
        // to go.
        AddTemplate("Page", "Flickable { contentHeight: 5000; flickableDirection: Flickable.VerticalFlick }");
        tabs = Make<TabManager>(R"(Item {
            anchors.fill: parent
            ClassicObjectPool {}
            TabPages { pageTemplate: "Page" }
        })");
    }

    // The callback runs again for every new set of tabs, so the old pages are dropped first. Pages
    // are appended as they come, which makes the position in the list the tab's index.
    void Create(const QStringList& names)
    {
        pages.clear();
        tabs->CreateTabs(names, [this](int, QQuickItem* page) { pages.append(page); });
        Step();
    }

    // The drag is centred on x = 270, the middle of the 540 wide view: -300 runs from 420 to 120.
    // More frames make the same distance slower. The half second lets the snap finish.
    void Swipe(double distance, int frames = 12)
    {
        Drag({270 - distance / 2, 500}, {270 + distance / 2, 500}, frames);
        Advance(0.5);
    }

    /// At rest the current page alone is active, and fills the view.
    void ExpectAtRestOn(int tab)
    {
        EXPECT_EQ(tabs->CurrentTab(), tab);
        for (int page = 0; page < pages.size(); ++page)
            EXPECT_EQ(pages[page]->isVisible(), page == tab) << "page " << page;
        EXPECT_EQ(pages[tab]->mapToScene({0, 0}).x(), 0);
    }

    TabManager* tabs = nullptr;
    QList<QQuickItem*> pages;
};

TEST_F(TabsTest, SwipesGoOnePageAndStopAtTheEnds)
{
    for (const QStringList& names :
         {QStringList{"A"}, QStringList{"A", "B"}, QStringList{"A", "B", "C", "D"}}) {
        SCOPED_TRACE(names.size());
        Create(names);
        const int last = tabs->Count() - 1;
        // One swipe more than there are pages to go: with four tabs the swipes end on 1, 2, 3, 3
        // and then on 2, 1, 0, 0. A single tab stays at 0.
        for (int swipe = 1; swipe <= last + 1; ++swipe) {
            Swipe(-300);
            ExpectAtRestOn(std::min(swipe, last));
        }
        for (int swipe = 1; swipe <= last + 1; ++swipe) {
            Swipe(300);
            ExpectAtRestOn(std::max(last - swipe, 0));
        }
    }
}

TEST_F(TabsTest, AShortOrVerticalDragKeepsThePage)
{
    Create({"A", "B"});
    // 80 of 540 at a slow pace is neither far nor fast enough to turn the page.
    Swipe(-80, 40);
    ExpectAtRestOn(0);

    // 150 sideways but 500 up: the drag belongs to the page, whose content must have scrolled.
    Drag({400, 800}, {250, 300});
    Advance(0.5);
    ExpectAtRestOn(0);
    EXPECT_GT(pages[0]->property("contentY").toDouble(), 100);
}

TEST_F(TabsTest, AFarTabComesInFromNextDoorEvenDuringASnap)
{
    Create({"A", "B", "C", "D", "E"});
    Press("DTab");
    // D is put right beside A, one view width of 540 away, and not at 3 * 540 = 1620, so the pages
    // between are not passed.
    EXPECT_EQ(pages[3]->x() - pages[0]->x(), 540);
    EXPECT_FALSE(Find<Tab>("DTab")->IsClickable());
    EXPECT_TRUE(Find<Tab>("ATab")->IsClickable());

    // No time has passed since the press, so the target changes while the snap to D is still under
    // way.
    tabs->SetCurrentTab(4);
    Advance(0.5);
    ExpectAtRestOn(4);

    // Tab 4 no longer exists among three, so the current tab falls back to the last, 2.
    Create({"A", "B", "C"});
    ExpectAtRestOn(2);
}

TEST_F(GameTest, AStripGivesAtItsEndAndMeasuresDirectionFromItsStart)
{
    auto* scroller = Make<Tessaly::UI::PageScroller>(R"(PageScroller {
        anchors.fill: parent
        elements: strip
        elasticCoefficient: 100
        Item { id: strip; objectName: "strip"; x: 200; width: 1; height: 1 }
    })");
    scroller->Init(3);
    QList<int> headingTo;
    scroller->MoveStartedAction = [&](int slot) { headingTo.append(slot); };

    // The finger travels 150 to the right in all, but beyond its first slot the strip gives way by
    // only 59.
    for (const double x : {100, 150, 150, 150, 200, 250})
        Touch({{x, 400}});
    EXPECT_NEAR(Find("strip")->x(), 200 + 59, 0.5);
    Touch({{130, 400}});
    // At 130 the finger is still to the right of where it went down, 100, yet the move is
    // announced as one to slot 1. It is announced once, and the pull past the end before it not at
    // all.
    EXPECT_THAT(headingTo, ElementsAre(1));

    // A flick against the side that the strip is on goes nowhere.
    Touch({{145, 400}});
    Touch({});
    Advance(0.5);
    EXPECT_EQ(scroller->CurrentElement(), 0);
    EXPECT_EQ(Find("strip")->x(), 200);
}

TEST_F(GameTest, AnOpenerCallsBackOnlyWhenItsAnimationHasEnded)
{
    auto* opener = Make<Tessaly::UI::AnimatedOpener>("FadingOpener {}");
    int calls = 0;
    Advance(0.5);
    opener->SetActive(false, [&] { ++calls; });
    Advance(0.05);
    EXPECT_EQ(calls, 0);
    Advance(0.5);
    EXPECT_EQ(calls, 1);

    opener->SetActive(true, [&] { ++calls; });
    Advance(0.05);
    // Hiding the opener in the middle of its animation drops the callback for good; showing it
    // again does not bring it back.
    opener->setVisible(false);
    opener->setVisible(true);
    Advance(0.5);
    EXPECT_EQ(calls, 1);
}

class MasonryTest : public GameTest
{
protected:
    MasonryTest()
    {
        AddTemplate("Tile", "Item {}");
        placer = Make<PlacerVertical>(R"(Item {
            id: view
            width: 1000
            height: 800
            ClassicObjectPool {}
            PlacerVertical {
                sizeReference: view; tileTemplate: "Tile"
                leftPadding: 30; rightPadding: 10; topPadding: 20; bottomPadding: 7
            }
        })");
    }

    PlacerVertical* placer = nullptr;
};

TEST_F(MasonryTest, FillsTheShortestColumnUnlessTheDifferenceIsSmall)
{
    // The columns share 1000 - 30 - 10 = 960, less a gap of 5, which gives 477.5 each. A ratio is
    // height by width: 0.25 * 477.5 = 119.375. For the last tile the left column ends at 621.875
    // and the right at 497.5, but the difference is small enough for the tile to go left, at
    // 621.875 + 5.
    placer->SetElementsRatios({1, 1, 0.25, 1}, {});
    EXPECT_THAT(placer->ElementsRects(),
                ElementsAre(QRectF(30, 20, 477.5, 477.5), QRectF(512.5, 20, 477.5, 477.5),
                            QRectF(30, 502.5, 477.5, 119.375), QRectF(30, 626.875, 477.5, 477.5)));

    placer->SetElementsRatios({}, {});
    // An empty masonry is as high as its bottom padding; the top padding does not count.
    EXPECT_EQ(placer->height(), 7);

    for (const auto& [screen, columns] : {std::pair(QSize(600, 960), 2), std::pair(QSize(768, 1024), 3)}) {
        Resize(screen);
        EXPECT_EQ(placer->Columns(), columns);
    }
}

TEST_F(MasonryTest, ShowsEveryTileInViewFromAFewItems)
{
    std::vector<double> ratios;
    // Mixed heights keep the columns uneven. A ratio of 4 gives a tile of 1910, taller than the
    // 800 high view, which must be kept while only its middle shows.
    for (int index = 0; index < 300; ++index)
        ratios.push_back(index % 7 == 0 ? 4 : 0.5 + index % 3 * 0.4);
    // Holds the last element shown by each tile, so its size at the end is the number of distinct
    // tiles ever used.
    QHash<QQuickItem*, int> shows;
    placer->SetElementsRatios(ratios, [&](int index, QQuickItem* tile) { shows[tile] = index; });

    for (const double top : {0, 700, 1400, 30000, 29000, 5000}) {
        // Moving the placer does not lay it out again by itself here; Scrolled does that for the
        // new position.
        placer->setY(-top);
        placer->Scrolled();
        Step();
        QHash<int, QRectF> shown;
        for (QQuickItem* tile : placer->childItems())
            shown[shows[tile]] = QRectF(tile->position(), tile->size());
        for (int index = 0; index < std::ssize(ratios); ++index) {
            const QRectF rect = placer->ElementsRects()[index];
            if (rect.intersects({0, top, 1000, 800})) {
                // An element without a tile gives a null rectangle from value() and so fails as
                // well.
                EXPECT_EQ(shown.value(index), rect) << "element " << index << " at " << top;
            }
        }
    }
    EXPECT_LE(shows.size(), 10);

    placer->setVisible(false);
    Step();
    EXPECT_THAT(placer->childItems(), testing::IsEmpty());
}

class RecyclingListTest : public GameTest
{
protected:
    RecyclingListTest()
    {
        AddTemplate("Cell", "Item {}");
        list = Make<Tessaly::UI::ProjectScrollListBehaviour>(R"(ProjectScrollListBehaviour {
            id: list
            height: 300
            viewport: list; elementRoot: root; elementsPerLayer: 2; elementDistance: 10; margin: 5
            Item { id: root }
        })");
        list->ElementTemplate = Engine::Template::Find("Cell");
        // The cell is named after its element, so a test can see which one a reused cell shows
        // now.
        list->SetElementAction = [](int index, QQuickItem* cell) {
            cell->setObjectName(QString::number(index));
            return true;
        };
        // A layer is 90 + 10 = 100 high. Three fill the view of 300 and a fourth is needed when it
        // stands between two layers: 4 * 2 = 8 cells.
        EXPECT_EQ(list->InitList({50, 90}), 8);
    }

    void Add(int count)
    {
        while (count-- > 0)
            list->AddElement();
    }

    void ExpectInItsPlace(int index)
    {
        QQuickItem* cell = list->GetElementIfExists(index);
        ASSERT_TRUE(cell) << index;
        EXPECT_EQ(cell->objectName(), QString::number(index));
        // Columns are 50 + 10 apart and layers 90 + 10, after a margin of 5: element 5 is in
        // column 1 of layer 2, at (65, 205).
        EXPECT_EQ(cell->position(), QPointF(5 + index % 2 * 60, 5 + index / 2 * 100));
        EXPECT_EQ(list->GetElementIndex(cell), index);
    }

    Tessaly::UI::ProjectScrollListBehaviour* list = nullptr;
};

TEST_F(RecyclingListTest, MovesItsElementsWithTheView)
{
    Add(41);
    for (const int layer : {1, 2, 12, 9, 0}) {
        // The view begins in the middle of the layer, so four layers show: for layer 12 these are
        // the elements 24 to 31.
        list->SetRootPosition(-100 * layer - 50);
        list->UpdateScroll();
        for (int index = 2 * layer; index < 2 * layer + 8; ++index)
            ExpectInItsPlace(index);
    }
    list->ScrollToEnd();
    // 41 elements need 21 layers: 21 * 90 + 20 * 10 + 2 * 5 = 2100. The last layer has one cell,
    // and the place beside it stays empty.
    EXPECT_EQ(list->RootPosition(), 300 - 2100);
    ExpectInItsPlace(40);
    EXPECT_FALSE(Find("41"));
}

TEST_F(RecyclingListTest, EmptiesAndFillsAgain)
{
    Add(2);
    list->AddElement(500);
    QQuickItem* first = list->GetElementIfExists(0);
    // Five removals are more than the list holds; the count stops at 0.
    for (int removal = 0; removal < 5; ++removal)
        list->RemoveElement();
    EXPECT_EQ(list->Count(), 0);
    // Without elements only the two margins of 5 remain.
    EXPECT_EQ(list->RootLength(), 10);
    EXPECT_EQ(list->GetElementIndex(first), -1);

    Add(6);
    for (int index = 0; index < 6; ++index)
        ExpectInItsPlace(index);
}

TEST_F(RecyclingListTest, AsksForMoreDataAndRunsOnlyTheLastSearch)
{
    Add(2);
    list->GetDataAction = [this] {
        Add(2);
        return true;
    };
    list->UpdateScroll();
    // The list asks until the view is full: 2 + 2 + 2 elements are three layers, which reach the
    // 300 of the view.
    EXPECT_EQ(list->Count(), 6);

    QStringList searches;
    list->SearchAction = [&](const QString& text) { searches.append(text); };
    list->Search("f");
    Step();
    // The second search comes before the first has run and replaces it, so only "fox" arrives.
    list->Search("fox");
    Advance(0.3);
    EXPECT_THAT(searches, ElementsAre("fox"));
}

} // namespace
