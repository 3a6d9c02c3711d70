/*
 * Takes the process from its arguments to the event loop, whose status it returns. The heap limit
 * comes before anything that starts threads, the options are parsed before Qt so that --help works
 * without a display, and the data folder is checked before the Application is built on it. A
 * failure before Qt exists is only printed; a later one handled here also opens a window.
 */
#include "app/Application.h"
#include "app/HeapArenas.h"
#include "app/Options.h"
#include "app/QuitSignals.h"
#include "app/StartFailure.h"
#include "engine/time/FrameLoop.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

int Leave(const Options::Exit& exit)
{
    std::fprintf(exit.status == 0 ? stdout : stderr, "%s\n", qPrintable(exit.text));
    return exit.status;
}

// One variable that is not empty is enough, so QT_QPA_PLATFORM=offscreen passes without DISPLAY.
bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Says on the terminal and in a window of its own why the game cannot start, until the player quits.
int Fail(const Options& options, const StartFailure::Message& message)
{
    // The terminal gets the sentence untranslated; the window translates it for itself.
    const QString line = QString(message.reason).arg(message.folder);
    Leave({"brimlow: " + line + (message.detail.isEmpty() ? "" : " " + message.detail), 1});
    return StartFailure(options.dataFolder, message, options.screenSize).Run();
}

} // namespace

int main(int argc, char* argv[])
{
    ShareHeapArenas();
    const auto parsed = Options::Parse(QStringList(argv, argv + argc));
    if (const auto* exit = std::get_if<Options::Exit>(&parsed))
        return Leave(*exit);
    const auto& options = std::get<Options>(parsed);

    // Asked before QGuiApplication is made, because Qt aborts the process when it cannot reach a
    // display.
    if (!HasDisplay())
        return Leave({"brimlow: There is no display to open the window on (DISPLAY is not set).", 1});

    const QGuiApplication qt(argc, argv);
    QuitOnSignals();
    if (const char* problem = StartFailure::DataFolderProblem(options.dataFolder))
        return Fail(options, {.reason = problem, .folder = options.dataFolder});
    // Optional, so that it can be built inside the try and outlive it. Being declared after qt, it
    // is destroyed before it.
    std::optional<Application> application;
    try {
        application.emplace(options);
    } catch (const std::runtime_error& error) {
        return Fail(options, {.reason = StartFailure::BackendProblem(),
                              .folder = options.dataFolder + "/server",
                              .detail = QString::fromStdString(error.what())});
    }
    application->LaunchOnceShown();
    Engine::FrameLoop::Instance().Start();
    return QGuiApplication::exec();
}
