/*
 * Drives the engine by hand through the GameTest helpers, where Step plays a frame and Advance
 * lets time pass, and then checks what was recorded. A behaviour that logs its callbacks is hung
 * under a parent item, so hiding or destroying the parent shows what reaches the child. The other
 * tests use the time scale, the stage, the scenes and the input through static calls or shared
 * instances, so a setting such as the time scale outlives the statement that made it.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/time/Job.h"
#include "engine/time/Ramp.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

#include <QQuickWindow>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Writes its callbacks and the progress of its routines into one list, so that a test can check
// their order against each other. A pause and its end arrive through the same callback with a
// different flag.
class Recorder : public Behaviour
{
public:
    // Logs at once, then again after one second of game time: Count(3) gives "3" and, a second
    // later, "4".
    Routine Count(int from)
    {
        events << QString::number(from);
        co_await Seconds(1);
        events << QString::number(from + 1);
    }

    // The second Count starts only when the first has ended, so the list reads 1, 2, 3, 4 over two
    // seconds.
    Routine CountTwice()
    {
        co_await Count(1);
        co_await Count(3);
    }

    // Switches off the very behaviour that runs it. The line after the wait is reached only if the
    // routine outlives that, and the test expects that it does not.
    Routine HideItself()
    {
        setVisible(false);
        co_await NextFrame();
        events << "resumed";
    }

    QStringList events;

protected:
    void OnCreated() override { events << "created"; }
    void OnActivated() override { events << "activated"; }
    void OnFirstFrame() override { events << "first frame"; }
    void OnDeactivated() override { events << "deactivated"; }
    void OnDestroyed() override { events << "destroyed"; }
    void OnAppPaused(bool paused) override { events << (paused ? "paused" : "resumed"); }
};

// The parent is declared first because members are initialised in order and Spawn needs it.
class BehaviourTest : public GameTest
{
protected:
    QQuickItem* parent = Make("Item {}");
    Recorder* recorder = Spawn<Recorder>(parent);
};

TEST_F(BehaviourTest, FollowsItsAncestorsThroughTheLifeCycle)
{
    // Two views of the same object: the Ref turns false as soon as Destroy is called, while the
    // QPointer turns null only when the memory goes, one Step later. The events are read between
    // these two moments.
    const Ref<Recorder> ref = recorder;
    const QPointer<Recorder> memory = recorder;
    Advance(0.1);
    PauseFor(1);
    // Hiding and showing the parent gives "deactivated" and "activated", but no second "first
    // frame".
    parent->setVisible(false);
    parent->setVisible(true);
    Step();
    Destroy(parent);

    EXPECT_THAT(recorder->events, ElementsAre("created", "activated", "first frame", "paused", "resumed",
                                              "deactivated", "activated", "deactivated", "destroyed"));
    EXPECT_FALSE(ref);
    Step();
    EXPECT_FALSE(memory);
}

TEST_F(BehaviourTest, RoutinesNestAndFollowGameTime)
{
    Step();
    recorder->events.clear();
    const TaskHandle task = recorder->StartRoutine(recorder->CountTwice());
    // At scale zero the first second never ends, so two seconds of Advance leave only the "1" that
    // was logged at the start.
    Time::SetScale(0);
    Advance(2);
    EXPECT_THAT(recorder->events, ElementsAre("1"));

    Time::SetScale(1);
    // Two waits of one second each, and a tenth more so that the last one is surely over.
    Advance(2.1);
    EXPECT_THAT(recorder->events, ElementsAre("1", "2", "3", "4"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(BehaviourTest, DeactivationStopsRoutinesButNotDelayedCallsOrTweens)
{
    Step();
    recorder->events.clear();
    double tweened = 0;
    recorder->CallLater(0.5, [&] { recorder->events << "called"; });
    recorder->StartTween(0.5, QEasingCurve::OutCubic, [&](double value) { tweened = value; });
    // The routine hides the recorder straight away. After that the delayed call and the tween,
    // both due at 0.5, must still finish, while "resumed" must stay out of the list.
    recorder->StartRoutine(recorder->HideItself());
    Advance(1);

    EXPECT_THAT(recorder->events, ElementsAre("deactivated", "called"));
    EXPECT_EQ(tweened, 1);
}

TEST_F(BehaviourTest, NothingCallsBackAfterDestruction)
{
    int calls = 0;
    recorder->CallLater(0.1, [&] { ++calls; });
    const auto callback = Guarded(recorder, [&] { ++calls; });
    // The delayed call is due at 0.1, before the 0.5 given here, and the guarded callback is tried
    // at once as well. Both must stay silent, so the ban holds from this call on and not from the
    // end of the 0.5.
    Destroy(parent, 0.5);
    callback();
    Advance(1);
    callback();
    EXPECT_EQ(calls, 0);
}

// Qt's animations would count a slow frame as a sixtieth of a second.
TEST_F(GameTest, ARampFollowsTheWallClockHoweverFewItsFramesAndWhateverTheTimeScale)
{
    auto* ramp = Make<Ramp>("Ramp { seconds: 0.1 }");
    int finished = 0;
    QObject::connect(ramp, &Ramp::finished, [&] { ++finished; });
    Step();
    ramp->start();
    Time::SetScale(0);
    // 0.04 of 0.1 seconds is 0.4 of the way, although game time stands still.
    Step(0.04);
    EXPECT_DOUBLE_EQ(ramp->Value(), 0.4);
    EXPECT_TRUE(ramp->IsRunning());

    // One long frame overshoots the end: the value stops at 1, and the further Step must not emit
    // finished a second time.
    Step(0.5);
    Step();
    EXPECT_EQ(ramp->Value(), 1);
    EXPECT_FALSE(ramp->IsRunning());
    EXPECT_EQ(finished, 1);

    ramp->start();
    EXPECT_EQ(ramp->Value(), 0);
    Time::SetScale(1);
}

namespace {

// Counts the update requests that reach the window. It returns false to let them pass on, and Qt
// calls the filter installed last first, so it sees a request before the older filters can take
// it.
class UpdateCounter : public QObject
{
public:
    int updates = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        updates += event->type() == QEvent::UpdateRequest;
        return false;
    }
};

} // namespace

// The frames are played by hand, on a hidden window, and each request goes to the stage itself: the game's
// driver draws only on demand, so it takes every request that reaches the window.
TEST_F(GameTest, AnUpdateThatCameWhileAFrameWasDrawnWaitsForThatFrameWhenChangesNeedNotWait)
{
    QQuickWindow* window = Stage::Instance().Window();
    window->hide();
    UpdateCounter sent;
    window->installEventFilter(&sent);
    // Marks a frame as being drawn and offers the stage a request. True means that the stage kept
    // it back. The call goes through QObject, where eventFilter is public, and still reaches the
    // stage's own override.
    const auto heldWhileDrawing = [&] {
        emit window->beforeRendering();
        QEvent request(QEvent::UpdateRequest);
        return static_cast<QObject&>(Stage::Instance()).eventFilter(window, &request);
    };
    // A held request is sent again through the event loop, so the events must be processed before
    // it can be counted.
    const auto endFrame = [&] {
        emit window->frameSwapped();
        QCoreApplication::processEvents();
    };

    Stage::Instance().SetChangesWaitForFrames(false);
    EXPECT_TRUE(heldWhileDrawing());
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.updates, 0);
    endFrame();
    EXPECT_EQ(sent.updates, 1);
    // A second frame end sends nothing more, since the one held request has already gone out.
    endFrame();
    EXPECT_EQ(sent.updates, 1);

    EXPECT_TRUE(heldWhileDrawing());
    // Once changes wait for frames, the stage lets the held request go without a frame end, and
    // from then on it holds none back.
    Stage::Instance().SetChangesWaitForFrames(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.updates, 2);
    EXPECT_FALSE(heldWhileDrawing());
    endFrame();
    EXPECT_EQ(sent.updates, 2);
}

TEST_F(GameTest, JobsAnswerTheirResultOrNothing)
{
    Job<int> sound([] { return 7; });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    Job<int> faulty([]() -> int { throw std::runtime_error("out of thread"); });
    Step();

    ASSERT_TRUE(sound.IsDone() && faulty.IsDone());
    EXPECT_EQ(sound.Take(), 7);
    EXPECT_EQ(faulty.Take(), std::nullopt);
    EXPECT_EQ(console.Count("out of thread"), 1);
}

TEST_F(GameTest, AHeldSceneWaitsAndThenReplacesTheOldOne)
{
    AddTemplate("First", "Item { objectName: 'first' }");
    AddTemplate("Second", "Item { objectName: 'second' }");
    Scenes::Instance().Load("First");
    Step();
    Scenes::Instance().LoadAsync("Second", true);
    // However long it waits, the loaded scene stays at this progress and the first one stays in
    // place until AllowActivation.
    Advance(0.1);
    EXPECT_EQ(Scenes::Instance().Progress(), Scenes::kLoadedProgress);
    EXPECT_TRUE(Find("first"));

    Scenes::Instance().AllowActivation();
    Step();
    EXPECT_FALSE(Find("first"));
    EXPECT_TRUE(Find("second"));
}

TEST_F(GameTest, AWindowTakesPressesAndTheBackKeyFromWhatIsBehindIt)
{
    QQuickItem* scene = Make(R"(Item {
        id: scene
        property string heard
        anchors.fill: parent
        BackKeyHandler { onPressed: scene.heard += "back " }
        PushButton { objectName: "behind"; text: "Behind"; onClicked: scene.heard += "behind " }
        WindowFrame {
            title: "Window"
            onCloseRequested: { scene.heard += "close "; visible = false }
            PushButton { objectName: "inside"; text: "Inside"; onClicked: scene.heard += "inside " }
        }
    })");
    // The window is open, so this press is lost. The first back key closes the window, the second
    // reaches the handler behind it, and the last press gets through again.
    Press("behind");
    Press("inside");
    PressBack();
    PressBack();
    Press("behind");
    EXPECT_EQ(scene->property("heard").toString(), "inside close back behind ");
}

TEST_F(GameTest, AClickWithinOneFrameIsSeenWhereItBegan)
{
    // The fourth argument is the button that caused the event, the fifth the buttons still held,
    // which is why a release passes none.
    const auto send = [](QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        QMouseEvent event(type, position, position, Qt::LeftButton, buttons, Qt::NoModifier);
        Input::Instance().Observe(event);
    };
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(QEvent::MouseMove, {20, 20}, Qt::LeftButton);
    send(QEvent::MouseMove, {30, 30}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {30, 30}, Qt::NoButton);

    // No Step runs between the events above, yet the press is still reported for a frame at 10,
    // 10. The next frame has the last position, without the 20, 20 in between, and the third has
    // no touch.
    for (const QList<QPointF>& expected :
         {QList<QPointF>{{10, 10}}, QList<QPointF>{{30, 30}}, QList<QPointF>{}}) {
        Step();
        EXPECT_EQ(Input::Instance().Touches(), expected);
    }
}

} // namespace
