#pragma once

#include <QString>

/// The running application: what it is called, where it keeps its files, and whether it is in the background.
namespace Engine::App {

QString ProductName();
QString Version();
QString Identifier();
bool IsDebugBuild();

/// The folder of everything that the game stores, without a closing separator.
QString DataFolder();
void SetDataFolder(const QString& folder);

bool IsPaused();
/// Sends the app to the background or brings it back; the active behaviours are told.
void SetPaused(bool paused);

bool IsQuitting();
/// Pauses the app, so that everything is saved, and leaves the event loop.
void Quit();

} // namespace Engine::App
