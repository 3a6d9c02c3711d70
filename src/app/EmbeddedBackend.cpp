/*
 * Fills in the local backend's options: absolute paths for its data and content, and a clock of
 * whole UTC seconds.
 */
#include "app/EmbeddedBackend.h"

#include "engine/time/Time.h"

#include <QCoreApplication>
#include <QDir>

Server::LocalBackend::Options EmbeddedBackendOptions(const QString& folder)
{
    // An executable in /opt/game/bin finds its content in /opt/game/share/brimlow/content.
    const QDir content(QCoreApplication::applicationDirPath() + "/../share/brimlow/content");
    return {.dataDir = QDir(folder).filesystemAbsolutePath(),
            .contentDir = content.filesystemAbsolutePath(),
            .clock = [] { return Engine::Time::UtcNow().toSecsSinceEpoch(); }};
}
