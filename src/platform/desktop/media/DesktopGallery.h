#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/IGallery.h"

#include <QDir>

namespace Platform {

/// A file dialog picks, and an album is a folder in the user's pictures.
class DesktopGallery : public IGallery
{
public:
    PermissionState PickImage(const Pick& pick, std::function<void(const QString&)> picked) override;
    /// A name that is taken gets a number: nothing in the album is ever replaced.
    Saved Save(const QString& path, const QString& album, const QString& fileName, bool video) override;
    PermissionState RequestPermission() override { return PermissionState::Granted; }

    /// Where an album's pictures and videos go.
    static QDir AlbumFolder(const QString& album);
    /// Whether a copy of the file was saved to the album, under its own name or a number.
    static bool Holds(const QString& album, const QString& path);
};

/// Holds the file dialog until it has answered.
class PhotoDialogHost : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// An empty address means that nothing was chosen.
    Q_INVOKABLE void Finish(const QUrl& file);

signals:
    void finished(const QString& path);
};

} // namespace Platform
