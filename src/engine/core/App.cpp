/*
 * Holds the application's identity, data folder and pause and quit state. SetDataFolder must run
 * with a non-empty path before the first DataFolder, which otherwise ends the process.
 */
#include "engine/core/App.h"

#include "engine/core/PerRun.h"
#include "engine/time/FrameLoop.h"

#include <QCoreApplication>

namespace Engine::App {
namespace {

// Not per run: services still write to the folder while a run is torn down.
QString dataFolder;
PerRun<bool> paused;
PerRun<bool> quitting;

} // namespace

QString ProductName()
{
    return "Brimlow";
}

QString Version()
{
    return BRIMLOW_VERSION;
}

QString Identifier()
{
    return "com.tessaly.brimlow";
}

bool IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QString DataFolder()
{
    if (dataFolder.isEmpty())
        qFatal("The data folder is needed before it is set");
    return dataFolder;
}

void SetDataFolder(const QString& folder)
{
    dataFolder = folder;
}

bool IsPaused()
{
    return *paused;
}

void SetPaused(bool nowPaused)
{
    // The new value is stored first, so listeners that ask IsPaused see it; repeating the current
    // state announces nothing.
    if (std::exchange(*paused, nowPaused) != nowPaused)
        FrameLoop::Instance().AnnouncePause(nowPaused);
}

bool IsQuitting()
{
    return *quitting;
}

void Quit()
{
    // Set before the pause, so that whoever is told of it can already see IsQuitting.
    quitting = true;
    SetPaused(true);
    QCoreApplication::exit(0);
}

} // namespace Engine::App
