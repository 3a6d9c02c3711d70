#include "app/Application.h"

#include "app/DesktopServices.h"
#include "app/EmbeddedBackend.h"
#include "app/Options.h"
#include "engine/scene/Scenes.h"

#include <QIcon>
#include <QQuickWindow>

Application::Application(const Options& options) : _stage(options.dataFolder, options.screenSize)
{
    Options resolved = options;
    if (options.backend.isEmpty()) {
        _backend.emplace(EmbeddedBackendOptions(options.dataFolder + "/server"));
        resolved.backend = QString::fromStdString(_backend->Url());
    }
    ProvideDesktopServices(resolved);
    _stage.Window()->setIcon(QIcon(":/assets/pictures/logo.svg"));
    _stage.Window()->show();
}

void Application::Launch()
{
    Engine::Scenes::Instance().SetSceneNames({"MenuScene"});
    Engine::Template::Find("Shell").Instantiate(_stage.PersistentLayer());
}
