/*
 * Drives a stack of popups through its manager and checks which popup is on screen, how many are
 * open, when time stands still and what may close a popup. The fixture registers four popup
 * templates and a button that opens one, then makes the manager that lists them as its base
 * popups. Tests open popups by id and show type, close them by button, id, back key or a tap
 * beside the card, and read the effect from the scene, the time scale and the count of all-closed
 * events.
 */
#include "engine/time/Time.h"
#include "framework/popups/PopupManager.h"
#include "support/GameTest.h"

using namespace Tessaly::Popups;
using enum PopupShow;

namespace {

class PopupStackTest : public GameTest
{
protected:
    PopupStackTest()
    {
        AddTemplate("A",
                    R"(StackedPopup { id: a; objectName: "A"; PopupFrame { popup: a; title: "First" } })");
        AddTemplate("B", R"(StackedPopup { objectName: "B"
                                           PushButton { objectName: "shut"; ButtonCloseCurrent {} } })");
        AddTemplate("Stubborn", "StackedPopup { closeByBackButton: false; closeByBackgroundClick: false }");
        AddTemplate("Bare", "StackedPopup { withoutOverlay: true }");
        Make(R"(PushButton { objectName: "open"; y: 200
                    ButtonOpenPopup { popupID: "B"; popupShowType: PopupShow.STACK; customParameter: "x" } })");
        manager = Make<PopupManager>(
            R"(PopupStack { controlTimeScale: true; basePopups: ["A", "B", "Stubborn", "Bare"] })");
        QObject::connect(manager, &PopupManager::PopupsAllClosedEvent, &counter, [this] { ++allClosed; });
        Step();
    }

    PopupManager* manager;
    int allClosed = 0;
    // Ends the count before the stack is torn down with the window, which closes what is still open.
    QObject counter;
};

TEST_F(PopupStackTest, ReturnsToThePopupBelowAndStopsTimeUntilTheLastCloses)
{
    const QPointer<Popup> first = manager->ShowPopup("A", STACK, {"place", 5});
    // With A open, this show type yields no popup, so the count below is 2 and not 3.
    EXPECT_FALSE(manager->ShowPopup("B", DONT_SHOW_IF_OTHERS_SHOWING));
    manager->ShowPopup("B", STACK);
    EXPECT_FALSE(Find("A"));
    EXPECT_EQ(manager->GetOpenPopusCount(), 2);

    Press("B/shut");
    EXPECT_TRUE(Find("A"));
    // A was only hidden under B: the same object returns with the parameters of its own ShowPopup.
    EXPECT_EQ(first->BakedOptionalParams, QVariantList({"place", 5}));
    EXPECT_EQ(Engine::Time::Scale(), 0);

    Press("A/closeButton");
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // Time runs again at once, but the popup object and the overlay go later, so both are awaited.
    // The QPointer turns null when the popup is deleted.
    EXPECT_TRUE(AdvanceUntil([&] { return !first && !Find("popupOverlay"); }, 1));
    EXPECT_EQ(allClosed, 1);
    EXPECT_TRUE(manager->IsPopupWasShowed("B"));
}

TEST_F(PopupStackTest, ReplacingLeavesThePopupBelowHidden)
{
    manager->ShowPopup("A", STACK);
    manager->ShowPopup("Stubborn", STACK);
    // B takes the place of Stubborn, so the count stays 2 and A stays covered.
    manager->ShowPopup("B", REPLACE_CURRENT);
    EXPECT_FALSE(Find("A"));
    EXPECT_EQ(manager->GetOpenPopusCount(), 2);

    // Closing a covered popup by its id has no effect: A is still there once B has gone.
    manager->ClosePopup("A");
    manager->ClosePopup("B");
    EXPECT_TRUE(manager->IsPopupShowing("A"));
}

TEST_F(PopupStackTest, TimeRunsAgainWhenOnlyDestroyedPopupsRemain)
{
    Popup* below = manager->ShowPopup("A", STACK);
    manager->ShowPopup("B", STACK);
    // A dies while covered, without a close through the manager. Closing B then finds nothing
    // alive below and has to count as the last close.
    below->DestroyPopup();
    Step();
    manager->CloseCurrentPopup();
    EXPECT_EQ(allClosed, 1);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    manager->ShowPopup("A", STACK);
    manager->ShowPopup("B", STACK);
    manager->CloseAllPopups();
    // Two popups closed by one call raise the event once, so the count goes from 1 to 2.
    EXPECT_EQ(allClosed, 2);
    EXPECT_FALSE(Find("A") || Find("B"));
}

TEST_F(PopupStackTest, TheBackKeyAndTheOverlayCloseOnlyAPopupThatAllowsIt)
{
    const QPointF beside(10, 900);
    manager->ShowPopup("A", STACK);
    // The same id may be stacked twice: A, A and Stubborn make three.
    manager->ShowPopup("A", STACK);
    manager->ShowPopup("Stubborn", STACK);
    Advance(0.3);
    PressBack();
    Tap(beside);
    EXPECT_EQ(manager->GetOpenPopusCount(), 3);

    // A close from code ignores both closeBy flags, which bind only the player's input.
    manager->CloseCurrentPopup();
    Advance(0.3);
    Tap(CentreOf(Find("A")));
    EXPECT_EQ(manager->GetOpenPopusCount(), 2) << "a press on the card is none on the overlay";
    Tap(beside);
    EXPECT_EQ(manager->GetOpenPopusCount(), 1);
    PressBack();
    EXPECT_EQ(manager->GetOpenPopusCount(), 0);
}

TEST_F(PopupStackTest, ButtonsOpenConnectedPopupsOnly)
{
    EXPECT_FALSE(manager->ShowPopup("Shell", STACK));
    EXPECT_EQ(console.Count("Popup Prefab not connected! Shell"), 1);

    manager->ShowPopup("Bare", STACK);
    Press("open");
    ASSERT_TRUE(manager->IsPopupShowing("B")) << "no overlay stood in the way";
    EXPECT_EQ(manager->GetCurrentPopup()->BakedOptionalParams, QVariantList{"x"});
}

} // namespace
