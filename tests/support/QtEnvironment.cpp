#include "support/QtEnvironment.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

std::unique_ptr<QTemporaryDir> home;
std::unique_ptr<QGuiApplication> application;

} // namespace

void StartQt()
{
    if (application)
        return;
    // Nothing that a test does may reach the developer's pictures, speakers or desktop.
    home = std::make_unique<QTemporaryDir>();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(name, home->path().toLocal8Bit());
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    // Only this render loop leaves the animation clock to us.
    qputenv("QSG_RENDER_LOOP", "basic");

    static int argc = 1;
    static char name[] = "brimlow-tests";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
}

void StopQt()
{
    application.reset();
    home.reset();
}
