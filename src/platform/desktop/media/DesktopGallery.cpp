/*
 * Picks pictures through a dialog on the stage and saves copies into album folders under the
 * user's pictures folder. Saving never overwrites: a taken name gets a number. Holds walks the
 * same sequence of names to find out whether a picture is already there, so both depend on
 * NumberedName. The dialog host reports the chosen file once and then leaves.
 */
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

/// The name that a file gets when the names before it are taken.
QString NumberedName(const QFileInfo& wanted, int number)
{
    // For "cat.jpg", number 1 gives "cat.jpg" and number 2 gives "cat (2).jpg". Only the last
    // extension counts as the suffix, so "a.tar.gz" becomes "a.tar (2).gz".
    return number < 2 ? wanted.fileName()
                      : Engine::Format("{0} ({1}).{2}", wanted.completeBaseName(), number, wanted.suffix());
}

QString FreePath(const QDir& folder, const QString& fileName)
{
    int number = 1;
    while (folder.exists(NumberedName(QFileInfo(fileName), number)))
        ++number;
    return folder.filePath(NumberedName(QFileInfo(fileName), number));
}

bool SameContents(const QString& path, const QString& other)
{
    QFile file(path);
    QFile copy(other);
    // Sizes are compared first, so files of different length are never read. A file that cannot be
    // opened counts as different.
    return file.size() == copy.size() && file.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly) &&
           file.readAll() == copy.readAll();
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
    // The connection belongs to the dialog and ends with it.
    QObject::connect(dialog, &PhotoDialogHost::finished, std::move(picked));
    return PermissionState::Granted;
}

IGallery::Saved DesktopGallery::Save(const QString& path, const QString& album, const QString& fileName, bool)
{
    const QDir folder = AlbumFolder(album);
    // Also makes missing parent folders, and succeeds if the folder already exists.
    if (!folder.mkpath("."))
        return {PermissionState::Granted, "Cannot make the folder " + folder.path()};
    QFile file(path);
    // The permission is granted even when copying fails; the text tells the outcome, and an empty
    // one means success.
    return {PermissionState::Granted, file.copy(FreePath(folder, fileName)) ? QString() : file.errorString()};
}

QDir DesktopGallery::AlbumFolder(const QString& album)
{
    return PicturesFolder().filePath(album);
}

bool DesktopGallery::Holds(const QString& album, const QString& path)
{
    const QDir folder = AlbumFolder(album);
    // Equal names do not prove equal pictures, so contents decide. The search ends at the first
    // unused number: with "cat (2).jpg" gone, "cat (3).jpg" is not looked at.
    for (int number = 1; folder.exists(NumberedName(QFileInfo(path), number)); ++number) {
        if (SameContents(path, folder.filePath(NumberedName(QFileInfo(path), number))))
            return true;
    }
    return false;
}

void PhotoDialogHost::Finish(const QUrl& file)
{
    // Ignores a second choice while the dialog is on its way out, so finished is emitted once.
    if (IsLeaving())
        return;
    // Comes before the signal, so a listener that calls back finds the dialog already leaving.
    // This relies on Destroy not deleting the object at once.
    Engine::Destroy(this);
    emit finished(file.toLocalFile());
}

} // namespace Platform
