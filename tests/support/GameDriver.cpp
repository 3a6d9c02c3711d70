/*
 * Runs the application inside a test, with a clock and frames that move only when the test says
 * so. Input and waiting both go through Step, which delivers events, finishes background work,
 * advances the time, runs one frame and lays out the items. Items are found by object name in the
 * live scene, and touches are sent to the real window. Open must come before anything that uses
 * the window.
 */
#include "support/GameDriver.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/PendingWork.h"
#include "support/QtEnvironment.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QtQuick/private/qquickwindow_p.h>

#include <gtest/gtest.h>

namespace {

constexpr std::chrono::seconds kLongestPendingWork(60);

const char* const kImports = R"(import QtQuick
import QtQuick.Layouts
import Brimlow.Analytics
import Brimlow.App
import Brimlow.Backend
import Brimlow.Economy
import Brimlow.Engine
import Brimlow.Framework
import Brimlow.Game
import Brimlow.Kit
import Brimlow.Lobby
)";

/// Keeps a window from drawing by itself: without a GPU that would take most of a test's time.
class DrawOnlyOnDemand : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the update request, so the window never gets to draw for it.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QQuickWindow* Window()
{
    return Engine::Stage::Instance().Window();
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions alone when no event loop is running, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FinishPendingWork()
{
    const QDeadlineTimer deadline(kLongestPendingWork);
    // Events are processed in between because a job or request may need them to end. The deadline
    // is in real time and aborts the whole run.
    while (Engine::PendingWork::Any()) {
        if (deadline.hasExpired())
            qFatal("A job or request never ended");
        QThread::usleep(100);
        ProcessEvents();
    }
}

/// What drawing a frame would do besides drawing: deliver the merged touch moves and lay everything out.
void Settle()
{
    // Moves come first, so that the layout already reflects what they changed.
    QQuickWindowPrivate* window = QQuickWindowPrivate::get(Window());
    window->deliveryAgentPrivate()->flushFrameSynchronousEvents(Window());
    window->polishItems();
}

QQuickItem* FindBelow(QQuickItem* root, const QStringList& names)
{
    QQuickItem* found = nullptr;
    // An item that has the first name but lacks the rest below it does not end the search. For
    // "window/close", a front "window" without a "close" is passed over for the next one.
    Engine::FindFrontmost(root, [&](QQuickItem* item) {
        if (item->objectName() == names.front() && Engine::IsAlive(item))
            found = names.size() == 1 ? item : FindBelow(item, names.mid(1));
        return found != nullptr;
    });
    return found;
}

} // namespace

GameDriver::GameDriver()
{
    StartQt();
    _clock.emplace();
    options.dataFolder = _folder.filePath("data");
    QDir().mkpath(options.dataFolder);
}

GameDriver::~GameDriver()
{
    Quit();
}

void GameDriver::Open()
{
    // The old application must be gone before the new one is made in its place.
    Quit();
    _application.emplace(options);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window()));
    // The window owns the filter, which therefore goes away with it.
    Window()->installEventFilter(new DrawOnlyOnDemand(Window()));
}

void GameDriver::Launch()
{
    _application->Launch();
}

void GameDriver::Quit()
{
    if (!_application)
        return;
    // Whatever reacts to a pause does so while the application still exists.
    Engine::App::SetPaused(true);
    _application.reset();
    _fingers.clear();
    ProcessEvents();
}

void GameDriver::Resize(QSize size)
{
    // Kept in the options too, so that a later Open starts with the same size.
    options.screenSize = size;
    Window()->resize(size);
    EXPECT_TRUE(QTest::qWaitFor([size] { return Window()->contentItem()->size() == size; }));
    Step();
}

QQuickItem* GameDriver::Make(const QString& qml)
{
    AddTemplate("Made", qml);
    QQuickItem* item = Engine::Template::Find("Made").Instantiate(Engine::Stage::Instance().SceneLayer());
    Settle();
    return item;
}

void GameDriver::AddTemplate(const QString& name, const QString& qml)
{
    // The number gives each template a path of its own, as the QML engine caches components by
    // address and could return an earlier one made under the same name.
    const QString path = _folder.filePath(QString("templates/%1/Inline.qml").arg(++_templatesMade));
    EXPECT_TRUE(Engine::Files::Write(path, kImports + qml.toUtf8()));
    Engine::Template::Add(name, QUrl::fromLocalFile(path));
}

void GameDriver::Step(double seconds)
{
    ProcessEvents();
    if (waitsForPendingWork)
        FinishPendingWork();
    // The clock moves before the frame runs, so code in the frame already sees the new time.
    _clock->Advance(seconds);
    Engine::FrameLoop::Instance().Step(seconds);
    Settle();
}

void GameDriver::Advance(double seconds)
{
    for (int frames = qRound(seconds / kFrame); frames > 0; --frames)
        Step();
}

bool GameDriver::AdvanceUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last: with two frames it
    // is tested three times. If it holds at once, no time passes.
    for (int frames = qRound(seconds / kFrame); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

bool GameDriver::WaitFor(const QString& path, double seconds)
{
    return AdvanceUntil([&] { return Find(path) != nullptr; }, seconds);
}

void GameDriver::PauseFor(qint64 seconds)
{
    // The calendar moves while the application is paused, and no frames run for the time away; the
    // single step comes after it resumes.
    Engine::App::SetPaused(true);
    _clock->MoveCalendar(seconds);
    Engine::App::SetPaused(false);
    Step();
}

QQuickItem* GameDriver::Find(const QString& path) const
{
    return FindBelow(Engine::Stage::Instance().Canvas(), path.split('/'));
}

QString GameDriver::TextOf(const QString& path) const
{
    const QQuickItem* item = Find(path);
    return item ? item->property("text").toString() : QString();
}

bool GameDriver::ShowsText(const QString& text) const
{
    return Engine::FindFrontmost(Engine::Stage::Instance().Canvas(), [&](QQuickItem* item) {
               return item->inherits("QQuickText") && item->property("text") == text && Engine::IsAlive(item);
           }) != nullptr;
}

QImage GameDriver::Screenshot() const
{
    return Window()->grabWindow();
}

void GameDriver::Press(const QString& path)
{
    QRectF bounds;
    int framesAtRest = 0;
    // The centre must move by less than a pixel in three frames running, so a button that is still
    // sliding is not missed. An item that is missing, disabled or empty gives an empty rectangle
    // and starts the count again.
    const bool atRest = AdvanceUntil([&] {
        const QQuickItem* item = Find(path);
        const QRectF now = item && item->isEnabled() ? item->mapRectToScene(item->boundingRect()) : QRectF();
        framesAtRest =
            !now.isEmpty() && QLineF(now.center(), bounds.center()).length() < 1 ? framesAtRest + 1 : 0;
        bounds = now;
        return framesAtRest > 2;
    });
    ASSERT_TRUE(atRest) << "Nothing to press is named " << path.toStdString();
    ASSERT_TRUE(QRectF({}, Window()->size()).contains(bounds.center()))
        << path.toStdString() << " is off screen";
    Tap(bounds.center());
}

void GameDriver::Tap(QPointF position)
{
    Touch({position});
    Touch({});
}

// Takes the full set of fingers now on the screen and works out the events from the previous set,
// matching by index. Going from two fingers to one moves finger 0 and releases finger 1; an empty
// list lifts them all.
void GameDriver::Touch(const QList<QPointF>& fingers)
{
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    QTest::QTouchEventSequence event = QTest::touchEvent(Window(), touchScreen, false);
    for (int i = 0; i < std::max(fingers.size(), _fingers.size()); ++i) {
        if (i >= fingers.size())
            event.release(i, _fingers[i].toPoint());
        else if (i >= _fingers.size())
            event.press(i, fingers[i].toPoint());
        else
            event.move(i, fingers[i].toPoint());
    }
    // The event is only queued here; the step below processes it, so each call takes one frame.
    event.commit(false);
    _fingers = fingers;
    Step();
}

void GameDriver::Drag(QPointF from, QPointF to, int frames)
{
    // Both ends are included: 4 frames from 0 to 100 touch at 0, 25, 50, 75 and 100. `frames` must
    // be above zero, as it is the divisor.
    for (int frame = 0; frame <= frames; ++frame)
        Touch({from + (to - from) * frame / frames});
    Touch({});
}

void GameDriver::Wheel(QPointF position, int notches)
{
    // Qt counts 120 units to a notch, so -2 notches become an angle of -240.
    QWheelEvent event(position, Window()->mapToGlobal(position), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
    Step();
}

void GameDriver::PressBack()
{
    // The Escape key stands for the back button.
    QTest::keyClick(Window(), Qt::Key_Escape);
    Step();
}

QPointF GameDriver::CentreOf(const QQuickItem* item)
{
    return item->mapToScene(item->boundingRect().center());
}
