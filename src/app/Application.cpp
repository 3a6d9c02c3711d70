#include "app/Application.h"

#include "app/DesktopServices.h"
#include "app/EmbeddedBackend.h"
#include "app/Options.h"
#include "app/RecoveryNotice.h"
#include "backend/boot/GLOBAL.h"
#include "backend/content/AssetProvider.h"
#include "engine/core/Console.h"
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

void KeepCopy(Server::LocalBackend& backend)
{
    if (const std::optional<std::string> failure = backend.KeepCopy())
        Engine::Console::Warning(QString::fromStdString(*failure));
}

} // namespace

Application::Application(const Options& options) : _stage(options.dataFolder, options.screenSize, kShell)
{
    Options resolved = options;
    if (options.backend.isEmpty()) {
        _backend.emplace(EmbeddedBackendOptions(options.dataFolder + "/server"));
        if (const std::string recovery = _backend->FoundAtStart().Describe(); !recovery.empty())
            Engine::Console::Warning(QString::fromStdString(recovery));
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
    if (!_backend)
        return;
    TellOfRecovery(_backend->FoundAtStart());
    // Once the launch is done the player waits for nothing, and the account is as the launch left it.
    if (GLOBAL* global = GLOBAL::instance)
        QObject::connect(global, &GLOBAL::Launched, global, [this] { KeepCopy(*_backend); });
}

Application::CopyAtQuit::~CopyAtQuit()
{
    if (backend)
        KeepCopy(*backend);
}
