#include "engine/scene/Stage.h"

#include "engine/core/App.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/DriverTurns.h"
#include "engine/graphics/IconProvider.h"
#include "engine/input/Input.h"
#include "engine/scene/Items.h"
#include "engine/scene/Template.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRunnable>
#include <QThreadPool>
#ifdef BRIMLOW_QT_PRIVATE
// Qt 6.4's insides, used only with that version (cmake/Dependencies.cmake).
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>
#endif

#include <malloc.h>

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

constexpr QSizeF kReferenceSize(540, 960);
constexpr QSize kSmallestScreen(270, 480);
constexpr double kTabletHeightToWidth = 1.7;
constexpr double kPhoneWidthInches = 2.8;
constexpr double kTabletWidthInches = 4.8;

/// What the heap has freed goes back to the system, which it otherwise keeps for the next allocations.
void ReturnFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void LoadFontsAndPictureFormats()
{
    QFontDatabase::addApplicationFont(":/fonts/Comfortaa-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Comfortaa-Bold.ttf");
    // The first picture would otherwise look for the formats' plugins.
    QImageReader::supportedImageFormats();
}

#ifdef BRIMLOW_QT_PRIVATE
/// On the thread that renders, while the window waits for it.
void RenewRenderer(QQuickWindow* window)
{
    QSGRenderer* renderer = std::exchange(QQuickWindowPrivate::get(window)->renderer, nullptr);
    if (!renderer)
        return;
    // The window's next synchronisation makes a renderer with a root of its own over the same items.
    QSGRootNode* root = renderer->rootNode();
    if (root)
        root->removeAllChildNodes();
    renderer->setRootNode(nullptr);
    delete renderer;
    delete root;
    ReturnFreeHeap();
}
#endif

/// A frame that takes longer is taken for lost, and the changes wait for it as usual.
constexpr qint64 kLongestHeldFrame = 2000;

qint64 Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Stage::Stage(const QString& dataFolder, QSize screenSize, const QString& firstTemplate)
    : _preparing(std::async(std::launch::async, LoadFontsAndPictureFormats)),
      _qmlEngine(std::make_unique<QQmlEngine>())
{
    _instance = this;
    App::SetDataFolder(dataFolder);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    _qmlEngine->addImportPath("qrc:/qt/qml");
    // Its types load on the QML engine's own thread while the window is made, which takes longest.
    Template::Find(firstTemplate).Preload();

    _window = std::make_unique<QQuickWindow>();
    _canvas = new QQuickItem(_window->contentItem());
    _sceneLayer = AddLayer();
    _persistentLayer = AddLayer();
    _systemLayer = AddLayer();
    _preparing.wait();
    _qmlEngine->addImageProvider("icon", new IconProvider);
    _qmlEngine->setIncubationController(_window->incubationController());

    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    _window->setTitle(App::ProductName());
    _window->setMinimumSize(kSmallestScreen);
    _window->resize(screenSize);
    _window->installEventFilter(this);
    FitCanvas();
    DriverTurns::TakeEachFrameOf(*_window);

    connect(
        _window.get(), &QQuickWindow::beforeRendering, this, [this] { _drawingSince = Now(); },
        Qt::DirectConnection);
    connect(
        _window.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            _drawingSince = kNotDrawing;
            if (_updateHeld.exchange(false))
                QCoreApplication::postEvent(_window.get(), new QEvent(QEvent::UpdateRequest));
        },
        Qt::DirectConnection);
}

Stage::~Stage()
{
    // The render thread would otherwise still pass an update on to a window on its way out.
    disconnect(_window.get(), nullptr, this, nullptr);
    _window->removeEventFilter(this);
    Destroy(_canvas);
    DeleteDestroyed();
    QThreadPool::globalInstance()->waitForDone();
    _qmlEngine.reset();
    _window.reset();
    EndRun();
    _instance = nullptr;
}

void Stage::ReleaseRendering()
{
    _window->releaseResources();
#ifdef BRIMLOW_QT_PRIVATE
    // Qt 6.4's renderer keeps the batches of what it stops drawing, to take them up again for what it draws
    // next, and their buffers only grow, the GL driver's copies too: over a long session every kept batch
    // comes to be as large as the largest. A renderer made anew starts from none; the nodes stay, so the next
    // frame only gathers them into batches again.
    _window->scheduleRenderJob(QRunnable::create([window = _window.get()] { RenewRenderer(window); }),
                               QQuickWindow::BeforeSynchronizingStage);
#else
    ReturnFreeHeap();
#endif
    _window->update();
}

Stage& Stage::Instance()
{
    Q_ASSERT(_instance);
    return *_instance;
}

QSize Stage::ScreenSize() const
{
    return _window->size().expandedTo({1, 1});
}

double Stage::HeightToWidth() const
{
    return static_cast<double>(ScreenSize().height()) / ScreenSize().width();
}

double Stage::Dpi() const
{
    return ScreenSize().width() /
           (HeightToWidth() < kTabletHeightToWidth ? kTabletWidthInches : kPhoneWidthInches);
}

QRectF Stage::SafeArea() const
{
    return QRectF({}, ScreenSize()).marginsRemoved(_safeMargins);
}

void Stage::SetSafeMargins(const QMarginsF& margins)
{
    if (std::exchange(_safeMargins, margins) != margins)
        emit screenChanged();
}

double Stage::CanvasScale() const
{
    return std::pow(ScreenSize().width() / kReferenceSize.width(), 1 - _match) *
           std::pow(ScreenSize().height() / kReferenceSize.height(), _match);
}

void Stage::SetCanvasMatch(double match)
{
    if (std::exchange(_match, match) != match)
        FitCanvas();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        FitCanvas();
        return false;
    case QEvent::WindowStateChange:
        App::SetPaused(_window->windowStates().testFlag(Qt::WindowMinimized));
        return false;
    case QEvent::Close:
        App::Quit();
        return false;
    case QEvent::UpdateRequest:
        return HoldsUpdate();
    default:
        return Input::Instance().Observe(*event);
    }
}

void Stage::SetChangesWaitForFrames(bool wait)
{
    _changesWaitForFrames = wait;
    if (wait && _updateHeld.exchange(false))
        QCoreApplication::postEvent(_window.get(), new QEvent(QEvent::UpdateRequest));
}

bool Stage::HoldsUpdate()
{
    if (_changesWaitForFrames)
        return false;
    // Set before the frame is read, so that a frame that ends in between sends the update on.
    _updateHeld = true;
    const qint64 since = _drawingSince;
    if (since != kNotDrawing && Now() - since < kLongestHeldFrame)
        return true;
    _updateHeld = false;
    return false;
}

QQuickItem* Stage::AddLayer()
{
    auto* layer = new QQuickItem(_canvas);
    FillParent(layer);
    return layer;
}

void Stage::FitCanvas()
{
    _canvas->setScale(CanvasScale());
    _canvas->setSize(QSizeF(ScreenSize()) / CanvasScale());
    emit screenChanged();
}

} // namespace Engine
