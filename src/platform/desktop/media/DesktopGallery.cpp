#include "platform/desktop/media/DesktopGallery.h"

#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

namespace Platform {
namespace {

QDir PicturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

/// Cameras write their extensions in capitals.
QString PicturePatterns()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + format << "*." + format.toUpper();
    return patterns.join(' ');
}

QString FreePath(const QDir& folder, const QString& fileName)
{
    const QFileInfo wanted(fileName);
    QString name = wanted.fileName();
    for (int number = 2; folder.exists(name); ++number)
        name = Engine::Format("{0} ({1}).{2}", wanted.completeBaseName(), number, wanted.suffix());
    return folder.filePath(name);
}

} // namespace

PermissionState DesktopGallery::PickImage(const Pick& pick, std::function<void(const QString&)> picked)
{
    const QDir folder = PicturesFolder().exists() ? PicturesFolder() : QDir::home();
    auto* dialog = Engine::Template::Find("PhotoDialog")
                       .With({{"title", pick.title},
                              {"folder", QUrl::fromLocalFile(folder.path())},
                              {"patterns", PicturePatterns()}})
                       .Instantiate<PhotoDialogHost>(Engine::Stage::Instance().SystemLayer());
    if (!dialog)
        return PermissionState::Denied;
    QObject::connect(dialog, &PhotoDialogHost::finished, std::move(picked));
    return PermissionState::Granted;
}

IGallery::Saved DesktopGallery::Save(const QString& path, const QString& album, const QString& fileName, bool)
{
    const QDir folder = PicturesFolder().filePath(album);
    if (!folder.mkpath("."))
        return {PermissionState::Granted, "Cannot make the folder " + folder.path()};
    QFile file(path);
    return {PermissionState::Granted, file.copy(FreePath(folder, fileName)) ? QString() : file.errorString()};
}

void PhotoDialogHost::Finish(const QUrl& file)
{
    if (IsLeaving())
        return;
    Engine::Destroy(this);
    emit finished(file.toLocalFile());
}

} // namespace Platform
