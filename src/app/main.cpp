#include "app/Application.h"
#include "app/HeapArenas.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "engine/time/FrameLoop.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

int Leave(const Options::Exit& exit)
{
    std::fprintf(exit.status == 0 ? stdout : stderr, "%s\n", qPrintable(exit.text));
    return exit.status;
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// The folder holds the player's credentials, so it is theirs alone.
bool MakePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

int main(int argc, char* argv[])
{
    ShareHeapArenas();
    const auto parsed = Options::Parse(QStringList(argv, argv + argc));
    if (const auto* exit = std::get_if<Options::Exit>(&parsed))
        return Leave(*exit);
    const auto& options = std::get<Options>(parsed);

    if (!HasDisplay())
        return Leave({"brimlow: There is no display to open the window on (DISPLAY is not set).", 1});
    if (!MakePrivateFolder(options.dataFolder))
        return Leave({"brimlow: Cannot use the data folder " + options.dataFolder + ".", 1});

    const QGuiApplication qt(argc, argv);
    QuitOnSignals();
    std::optional<Application> application;
    try {
        application.emplace(options);
    } catch (const std::runtime_error& error) {
        return Leave({QString("brimlow: The backend cannot start. ") + error.what(), 1});
    }
    application->LaunchOnceShown();
    Engine::FrameLoop::Instance().Start();
    return QGuiApplication::exec();
}
