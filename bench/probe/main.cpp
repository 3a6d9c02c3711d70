// The game, started as its own executable starts it and on the wall clock, with a line on standard output
// when it is ready for a player: "launched" once the launch is done and the splash has gone, or "lobby" when
// the lobby is showing then; "board" when a pattern's board takes touches and "lobby" when it has been left.
// It takes these commands on standard input, and quits at "quit" or the end of its input:
//   open    makes a 200x200 pattern of 32 colours from a picture on the first call, as an import does, and
//           opens it
//   leave   waits for a board, the tutorial's too, and leaves it as the confirmed back key does
//   heap    says "heap N" at once, N being the bytes of the heap that are in use once what QML holds only as
//           garbage has been collected
//   ownheap says "ownheap N", the bytes of them that the bench's heap counter counts, or "ownheap none"
//           when the counter is not preloaded
//   play    waits for a new player's tutorial, closes its window as the player's tap does, and says "board"
//           once the tutorial's board takes touches
//   video   in the lobby after "open" and "leave": closes the lobby's windows, opens that pattern's
//           completion window and saves a video of it as the Save and Video buttons do, while its replay
//           still runs and the window draws every frame; says "saved", or "failed" and what the toast says,
//           once it is back in the lobby
// Before it opens or leaves, it closes a full-screen ad that is showing, as a player does.
#include "app/Application.h"
#include "app/HeapArenas.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "backend/boot/GLOBAL.h"
#include "engine/core/App.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "framework/windows/PopUpManager.h"
#include "game/completion/HistoryAnimation.h"
#include "game/input/ZoomAndMove.h"
#include "game/rules/StitchController.h"
#include "lobby/library/MenuController.h"
#include "lobby/share/CaptureAndShare.h"
#include "lobby/tutorial/TutorialPageWindow.h"
#include "platform/desktop/ads/HouseAd.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

using Tessaly::Stitch::StitchController;
using Tessaly::Stitch::UI::HistoryAnimation;
using Tessaly::Stitch::UI::MenuController;
using Tessaly::UI::ZoomAndMove;

constexpr int kPatternSide = 200;
constexpr int kPatternColors = 32;
constexpr int kPollMilliseconds = 5;
constexpr int kCloseMilliseconds = 500;

bool Shows(const QString& name)
{
    return Engine::FindFrontmost(Engine::Stage::Instance().Canvas(), [&](QQuickItem* item) {
               return item->objectName() == name && Engine::IsAlive(item);
           }) != nullptr;
}

template <class T>
T* Showing(const QString& name)
{
    return qobject_cast<T*>(Engine::FindFrontmost(Engine::Stage::Instance().Canvas(), [&](QQuickItem* item) {
        return item->objectName() == name && Engine::IsAlive(item);
    }));
}

bool Launched()
{
    return GLOBAL::instance && GLOBAL::instance->CurrentStage() == LaunchStages::Done &&
           !Shows("SplashScreen");
}

/// Also the tutorial's board, which opens by itself at a first launch and takes no touches under its window.
bool BoardOpen()
{
    const StitchController* game = StitchController::Instance;
    return game && Shows("GamePlay") && game->taskCompleted();
}

bool BoardTakesTouches()
{
    StitchController* game = StitchController::Instance;
    const auto* board = game ? Engine::FindInChildren<ZoomAndMove>(game) : nullptr;
    return board && Shows("GamePlay") && game->taskCompleted() && *ZoomAndMove::CanTouch &&
           !board->IsZooming();
}

/// Closes a full-screen ad; true once none is showing.
bool AdClosed()
{
    auto* ad = Engine::FindInChildren<Platform::HouseAd>(Engine::Stage::Instance().SystemLayer());
    if (ad && Engine::IsAlive(ad))
        ad->Close();
    return !ad;
}

/// The tutorial's window in front of its board, once the splash has gone from before it.
TutorialPageWindow* TutorialShown()
{
    if (!BoardOpen() || Shows("SplashScreen"))
        return nullptr;
    return qobject_cast<TutorialPageWindow*>(
        Engine::FindFrontmost(Engine::Stage::Instance().Canvas(), [](QQuickItem* item) {
            return item->objectName() == "Tutorial" && Engine::IsAlive(item);
        }));
}

/// Closes the window in front, one a moment, as a player's taps would; true once none is showing.
bool WindowsClosed()
{
    static QElapsedTimer sinceLastClose;
    if (!AdClosed())
        return false;
    if (!PopUpManager::IsShowing())
        return true;
    if (!sinceLastClose.isValid() || sinceLastClose.elapsed() > kCloseMilliseconds) {
        PopUpManager::Close();
        sinceLastClose.start();
    }
    return false;
}

/// Soft shades, as a photo has.
Engine::TexturePtr Picture()
{
    constexpr int kSide = 400;
    Engine::TexturePtr picture = Engine::Texture::Make(kSide, kSide);
    const auto shade = [](double wave) { return static_cast<std::uint8_t>(125 + 120 * std::sin(wave)); };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            picture->SetPixel(x, y, {shade(x / 40.0), shade(y / 55.0), shade((x + y) / 75.0), 255});
    }
    return picture;
}

class Probe : public QObject
{
public:
    Probe() : _input(STDIN_FILENO, QSocketNotifier::Read)
    {
        _poll.setInterval(kPollMilliseconds);
        connect(&_poll, &QTimer::timeout, this, &Probe::Check);
        connect(&_input, &QSocketNotifier::activated, this, &Probe::Read);
        Await(Launched, [this] { Tell(Shows("Lobby") && !Shows("GamePlay") ? "lobby" : "launched"); });
    }

private:
    /// Polls only until the condition holds, so that a probe at rest costs the game nothing.
    void Await(const std::function<bool()>& condition, std::function<void()> then)
    {
        _condition = condition;
        _then = std::move(then);
        _poll.start();
    }

    void Check()
    {
        if (!_condition())
            return;
        _poll.stop();
        std::exchange(_then, {})();
    }

    /// Says it once a frame that shows it has been drawn.
    void Tell(const char* line)
    {
        QQuickWindow* window = Engine::Stage::Instance().Window();
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [line] {
                std::puts(line);
                std::fflush(stdout);
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        window->update();
    }

    void Read()
    {
        char buffer[256];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            _input.setEnabled(false);
            return Engine::App::Quit();
        }
        _commands += QByteArray(buffer, static_cast<int>(length));
        for (qsizetype end = _commands.indexOf('\n'); end >= 0; end = _commands.indexOf('\n')) {
            Run(_commands.left(end).trimmed());
            _commands.remove(0, end + 1);
        }
    }

    void Run(const QByteArray& command)
    {
        MenuController* lobby = MenuController::instance;
        if (command == "quit")
            return Engine::App::Quit();
        if (command == "heap")
            return SayHeap();
        if (command == "ownheap")
            return SayOwnHeap();
        if (!lobby)
            return;
        if (command == "open") {
            // As a player does, who closes the windows that the lobby offers before picking a picture.
            Await(WindowsClosed, [this, lobby] {
                if (_patternId)
                    lobby->OpenGame(*_patternId);
                else
                    lobby->CreateCustomPattern({kPatternSide, kPatternSide}, kPatternColors, Picture());
                Await(BoardTakesTouches, [this, lobby] {
                    _patternId = lobby->CurrentMeta->PatternId;
                    Tell("board");
                });
            });
        } else if (command == "play") {
            Await([] { return TutorialShown() != nullptr; },
                  [this] {
                      TutorialShown()->CloseThisWindow();
                      Await(BoardTakesTouches, [this] { Tell("board"); });
                  });
        } else if (command == "video" && _patternId) {
            Await(WindowsClosed, [this, lobby] { SaveVideo(*lobby); });
        } else if (command == "leave") {
            Await([] { return AdClosed() && BoardOpen(); },
                  [this, lobby] {
                      emit lobby->OnBackPressedEvent();
                      Await([] { return Shows("Lobby") && !Shows("GamePlay"); }, [this] { Tell("lobby"); });
                  });
        }
    }

    void SaveVideo(MenuController& lobby)
    {
        lobby.OpenShare(*_patternId);
        Await([] { return Showing<HistoryAnimation>("replay") && Showing<CaptureAndShare>("ShareFlow"); },
              [this, &lobby] {
                  Showing<HistoryAnimation>("replay")->StartShare(
                      static_cast<int>(PostShareAction::CameraRoll));
                  auto* flow = Showing<CaptureAndShare>("ShareFlow");
                  flow->ShareVideo();
                  // As a board that glides or a replay that runs would, the window draws while the video is
                  // made.
                  QQuickWindow* window = Engine::Stage::Instance().Window();
                  const auto redraw = connect(window, &QQuickWindow::frameSwapped, window,
                                              &QQuickWindow::update, Qt::QueuedConnection);
                  window->update();
                  Await(
                      [flow] {
                          return flow->property("step").value<CaptureAndShare::Step>() ==
                                 CaptureAndShare::Step::Idle;
                      },
                      [this, &lobby, redraw] {
                          disconnect(redraw);
                          Await([] { return Showing<QQuickItem>("toast") != nullptr; },
                                [this, &lobby] {
                                    const QString toast =
                                        Showing<QQuickItem>("toast")->property("text").toString();
                                    _said = toast == "Saved to gallery" ? QByteArray("saved")
                                                                        : "failed " + toast.toUtf8();
                                    lobby.OpenLobby();
                                    Await([] { return !Showing<QQuickItem>("Congrats"); },
                                          [this] { Tell(_said.constData()); });
                                });
                      });
              });
    }

    /// Otherwise the figures would also hold whatever the last collection has left.
    static void CollectGarbage()
    {
        Engine::Stage::Instance().QmlEngine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// What all threads hold of the heap, the large blocks that it maps one by one included.
    static void SayHeap()
    {
        CollectGarbage();
        const struct mallinfo2 heap = mallinfo2();
        std::printf("heap %zu\n", heap.uordblks + heap.hblkhd);
        std::fflush(stdout);
    }

    static void SayOwnHeap()
    {
        CollectGarbage();
        using Counter = std::int64_t (*)();
        const auto counter = reinterpret_cast<Counter>(dlsym(RTLD_DEFAULT, "BrimlowOwnHeapBytes"));
        if (counter)
            std::printf("ownheap %lld\n", static_cast<long long>(counter()));
        else
            std::puts("ownheap none");
        std::fflush(stdout);
    }

    QSocketNotifier _input;
    QByteArray _commands;
    QTimer _poll;
    std::function<bool()> _condition;
    std::function<void()> _then;
    std::optional<int> _patternId;
    QByteArray _said;
};

} // namespace

int main(int argc, char* argv[])
{
    ShareHeapArenas();
    const auto parsed = Options::Parse(QStringList(argv, argv + argc));
    const auto* options = std::get_if<Options>(&parsed);
    if (!options)
        return 2;

    const QGuiApplication qt(argc, argv);
    QuitOnSignals();
    Application application(*options);
    application.LaunchOnceShown();
    Engine::FrameLoop::Instance().Start();
    Probe probe;
    return QGuiApplication::exec();
}
