/*
 * Stands in for the Android share screen: calls to its bridge class open a sheet in the game
 * instead. The sheet offers what was shared in two ways, as content on the clipboard and as files
 * in the player's album folder, which is then opened. Files and their MIME types are parallel
 * lists, matched by position.
 */
#include "platform/desktop/share/ShareSheetPage.h"

#include "engine/core/App.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "platform/AndroidClasses.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "platform/desktop/media/DesktopGallery.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace Platform {
namespace {

constexpr double kEaseOutSeconds = 0.25;

QVariant OpenSheet(const QVariantList& arguments)
{
    // The positions in which the bridge call passes its arguments. Package and Class go unused but
    // hold their places, so that Files is 2. An argument left out becomes an invalid QVariant.
    enum Argument { Package, Class, Files, Mimes, Subject, Text, Title };
    Engine::Template::Find("ShareSheet")
        .With({{"files", arguments.value(Files)},
               {"mimes", arguments.value(Mimes)},
               {"subject", arguments.value(Subject)},
               {"text", arguments.value(Text)},
               {"title", arguments.value(Title)}})
        .Instantiate(Engine::Stage::Instance().SystemLayer());
    return {};
}

} // namespace

void ShareSheetPage::AnswerOn(DesktopAndroidBridge& bridge)
{
    bridge.Define(AndroidClasses::kShare, "Share", OpenSheet);
    // There are no other apps to share with directly, so both questions about a target are
    // answered with none.
    bridge.Define(AndroidClasses::kShare, "TargetExists", [](const QVariantList&) { return false; });
    bridge.Define(AndroidClasses::kShare, "FindMatchingTarget",
                  [](const QVariantList&) { return QString(); });
}

void ShareSheetPage::Copy()
{
    // One clipboard entry carries text, file addresses and a picture together, and the program
    // that pastes picks the form it understands.
    auto content = std::make_unique<QMimeData>();
    content->setText(_text);
    if (!_files.isEmpty()) {
        QList<QUrl> urls;
        std::ranges::transform(_files, std::back_inserter(urls), QUrl::fromLocalFile);
        content->setUrls(urls);
    }
    if (const QUrl picture = Picture(); !picture.isEmpty())
        content->setImageData(QImage(picture.toLocalFile()));
    // The clipboard takes ownership, hence the release.
    QGuiApplication::clipboard()->setMimeData(content.release());
    _copied = true;
    emit copiedChanged();
}

void ShareSheetPage::OpenFolder() const
{
    if (_files.isEmpty())
        return;
    // The files wait in the game's private folder. The player looks for them where saved pictures go, so they
    // are put there unless they already are, such as when the same picture was saved before.
    const QString album = Engine::App::ProductName();
    for (qsizetype i = 0; i < _files.size(); ++i) {
        // Save gives a taken name a number, so without this check each press would add another
        // copy. A file without a MIME type is saved as a picture.
        if (!DesktopGallery::Holds(album, _files[i]))
            DesktopGallery().Save(_files[i], album, QFileInfo(_files[i]).fileName(),
                                  _mimes.value(i).startsWith("video/"));
    }
    Get<ILinkOpener>().Open(QUrl::fromLocalFile(DesktopGallery::AlbumFolder(album).path()).toString());
}

void ShareSheetPage::Close()
{
    Engine::Destroy(this, kEaseOutSeconds);
}

QString ShareSheetPage::FileNames() const
{
    QStringList names;
    for (const QString& file : _files)
        names.append(QFileInfo(file).fileName());
    return names.join('\n');
}

QString ShareSheetPage::Heading() const
{
    QStringList lines{_title, _subject};
    // Without this, a missing subject would leave the separator dangling after the title.
    lines.removeAll(QString());
    return lines.join(u" · ");
}

// The first file with an image type, or an empty address when there is none. Copy relies on that
// to leave out the picture.
QUrl ShareSheetPage::Picture() const
{
    for (qsizetype i = 0; i < _files.size(); ++i) {
        if (_mimes.value(i).startsWith("image/"))
            return QUrl::fromLocalFile(_files[i]);
    }
    return {};
}

} // namespace Platform
