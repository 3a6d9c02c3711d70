/*
 * Checks that the data folder can be used and, when the game cannot start, explains why in a
 * window of its own. The two problem functions return untranslated sentences that hold "%1"; the
 * constructor translates the one it is given after installing the translator, and puts the folder
 * in. Run then blocks in the event loop and returns the status for main.
 */
#include "app/StartFailure.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/settings/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

#include <unistd.h>

namespace {

constexpr int kFailureStatus = 1;

/// The player's choice when the preferences can still be read, else the system's language.
QString Language(const QString& folder)
{
    // A file that cannot be read counts as empty text. Without a parsed document, or a language in
    // it, the system's language is used.
    const std::optional<Engine::Json> preferences =
        Engine::Json::Parse(Engine::Files::Read(folder + "/preferences.json").value_or(""));
    const std::optional<QString> chosen = preferences ? (*preferences)["language"].ToString() : std::nullopt;
    return Localization::FindLanguage(
        chosen.value_or(QLocale::languageToString(QLocale::system().language())));
}

} // namespace

// Each step relies on the one before: the folder exists, belongs to the effective user, and then
// takes mode 0700. An existing folder passes mkpath as well. The first step that fails gives its
// sentence.
const char* StartFailure::DataFolderProblem(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return QT_TRANSLATE_NOOP("StartFailure",
                                 "The game keeps its files in %1, and that folder cannot be made.");
    // The folder holds the player's credentials, so it is theirs alone.
    if (QFileInfo(folder).ownerId() != geteuid())
        return QT_TRANSLATE_NOOP("StartFailure",
                                 "The game keeps its files in %1, and that folder belongs to another user.");
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QT_TRANSLATE_NOOP("StartFailure", "The game keeps its files in %1, and that folder cannot be "
                                                 "changed: it may be on a disk that is read-only.");
    return nullptr;
}

const char* StartFailure::BackendProblem()
{
    // The macro only marks the sentence for the translation files; the literal itself is returned
    // and lives as long as the program.
    return QT_TRANSLATE_NOOP("StartFailure",
                             "The game's own server, which keeps the account in %1, cannot start.");
}

StartFailure::StartFailure(const QString& dataFolder, const Message& message, QSize size)
{
    // The translator has to be in place before the reason is translated and the QML is loaded.
    // Without a file for the language, the English sentences stay.
    const QString language = Language(dataFolder);
    if (!language.isEmpty() && _translator.load(":/assets/translations/" + language + ".qm"))
        QCoreApplication::installTranslator(&_translator);
    QFontDatabase::addApplicationFont(":/fonts/Comfortaa-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Comfortaa-Bold.ttf");

    _view = std::make_unique<QQuickView>();
    _view->engine()->addImportPath("qrc:/qt/qml");
    _view->setTitle(Engine::App::ProductName());
    _view->setResizeMode(QQuickView::SizeRootObjectToView);
    // These have to be set before setSource, which creates the root object with them.
    _view->setInitialProperties({{"reason", QCoreApplication::translate("StartFailure", message.reason)
                                                .arg(QDir::toNativeSeparators(message.folder))},
                                 {"detail", message.detail}});
    _view->setSource(QUrl("qrc:/qt/qml/Brimlow/App/StartFailure.qml"));
    // The root is null when the QML fails to load. Its signal is declared in QML, so it can only
    // be connected by name.
    if (QObject* root = _view->rootObject())
        QObject::connect(root, SIGNAL(quitClicked()), _view.get(), SLOT(close()));
    _view->resize(size);
    _view->show();
}

StartFailure::~StartFailure()
{
    // The window goes first, so that it never stands without its translations.
    _view.reset();
    QCoreApplication::removeTranslator(&_translator);
}

// The loop's own result is dropped, since leaving this window means a failed start however it was
// closed.
int StartFailure::Run()
{
    // Closing the only window ends the loop.
    QGuiApplication::exec();
    return kFailureStatus;
}
