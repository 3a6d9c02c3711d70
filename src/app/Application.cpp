#include "app/Application.h"

#include "app/DesktopServices.h"
#include "app/EmbeddedBackend.h"
#include "app/Options.h"
#include "backend/content/AssetProvider.h"
#include "engine/scene/Scenes.h"

#include <QIcon>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace {

const char* const kShell = "Shell";
constexpr int kLongestFirstFrameMs = 1000;
// The cloth's colour of each look: the craft table's, and the empty style's gingham.
constexpr QColor kFirstColor(0xf6, 0xef, 0xe3);
constexpr QColor kGinghamColor(0xe9, 0xef, 0xfb);

} // namespace

Application::Application(const Options& options) : _stage(options.dataFolder, options.screenSize, kShell)
{
    Options resolved = options;
    if (options.backend.isEmpty()) {
        _backend.emplace(EmbeddedBackendOptions(options.dataFolder + "/server"));
        resolved.backend = QString::fromStdString(_backend->Url());
    }
    ProvideDesktopServices(resolved);
    // What the window shows before the splash has drawn: the cloth of the saved look, not white.
    _stage.Window()->setColor(AssetProvider::SavedStyle().isEmpty() ? kGinghamColor : kFirstColor);
    _stage.Window()->setIcon(QIcon(":/assets/pictures/logo.svg"));
    _stage.Window()->show();
}

void Application::LaunchOnceShown()
{
    const auto launchOnce = [this] {
        if (!std::exchange(_launched, true))
            Launch();
    };
    QQuickWindow* window = _stage.Window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, launchOnce,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A window that is not on screen, as one that opens minimised, draws nothing until it is.
    QTimer::singleShot(kLongestFirstFrameMs, window, launchOnce);
}

void Application::Launch()
{
    Engine::Scenes::Instance().SetSceneNames({"MenuScene"});
    AssetProvider::ApplySavedStyle(_stage.PersistentLayer());
    Engine::Template::Find(kShell).Instantiate(_stage.PersistentLayer());
}
