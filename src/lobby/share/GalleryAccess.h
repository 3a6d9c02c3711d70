#pragma once

#include <QString>

/// The gallery as the player meets it: with its permission asked for and its answers put into words.
namespace GalleryAccess {

/// Saves a picture or a video into the game's album.
void Save(const QString& path, bool video);

void ShowDenied();
/// `reason` goes to the log.
void ShowNotSaved(const QString& reason);

} // namespace GalleryAccess
