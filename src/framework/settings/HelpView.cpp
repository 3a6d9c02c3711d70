/*
 * Holds the help texts in one table and serves them in two forms: nested lists and maps for QML,
 * and an HTML page written to the data folder. Both forms are built anew at each call, with the
 * texts translated and the bomb's size filled in at that moment, so they follow the language.
 * `changed` is sent on activation, and again when the language changes while the view is active.
 */
#include "framework/settings/HelpView.h"

#include "backend/config/GeneralGameConfig.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "framework/settings/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {

// The context under which translations are looked up. It must equal the "Help" in the
// QT_TRANSLATE_NOOP marks, which is written out there because lupdate reads the source text. If
// the two differ, no translation is found and the English text appears.
constexpr auto kContext = "Help";
constexpr auto kPageFolder = "help";
constexpr auto kPageFile = "help.html";

// The pointers refer to string literals, which live as long as the program. Name and text are in
// English here and serve as the keys for the translation.
struct Entry
{
    /// A picture of the game's, or else an icon of the icon package.
    const char* art;
    const char* icon;
    const char* name;
    // May hold {0}, which TextOf replaces with the bomb's size.
    const char* text;
};

struct Section
{
    const char* title;
    std::vector<Entry> entries;
};

// Written from what the board, the boosters and the modes really do; keep it so when they change.
const std::vector<Section>& Contents()
{
    // Built at the first call and shared afterwards. QT_TRANSLATE_NOOP only marks a text and
    // leaves it as it is, so the table does not depend on the language in use when it is built.
    static const std::vector<Section> kContents = {
        {QT_TRANSLATE_NOOP("Help", "Stitching"),
         {{"", "palette", QT_TRANSLATE_NOOP("Help", "Pick a thread"),
           QT_TRANSLATE_NOOP("Help",
                             "Tap a colour below the board. The empty cells with its number light up, and "
                             "the board moves to the nearest of them.")},
          {"", "hand-index", QT_TRANSLATE_NOOP("Help", "Stitch"),
           QT_TRANSLATE_NOOP("Help",
                             "Tap a cell to stitch it, or stroke across several. A cell that a stroke only "
                             "clips is stitched only when it has the chosen colour. When a colour is done, "
                             "the next one is picked for you.")},
          {"", "exclamation-circle-fill", QT_TRANSLATE_NOOP("Help", "Mistakes"),
           QT_TRANSLATE_NOOP("Help",
                             "A stitch in the wrong colour is a mistake, and the board marks it. The badge "
                             "with the exclamation mark counts them: tap it to go to the last one. To unpick "
                             "stitches, choose the eraser before the colours and tap them.")}}},
        {QT_TRANSLATE_NOOP("Help", "Moving around"),
         {{"", "arrows-move", QT_TRANSLATE_NOOP("Help", "Move"),
           QT_TRANSLATE_NOOP("Help", "Drag with two fingers. With a mouse, drag with the right or the middle "
                                     "button.")},
          {"", "zoom-in", QT_TRANSLATE_NOOP("Help", "Zoom"),
           QT_TRANSLATE_NOOP("Help",
                             "Pinch, or turn the mouse wheel. The buttons beside the board zoom in and out, "
                             "show the whole picture and open the minimap. While the picture is small, a tap "
                             "zooms in before it stitches.")},
          {"", "arrow-return-left", QT_TRANSLATE_NOOP("Help", "Back"),
           QT_TRANSLATE_NOOP("Help", "The back key, or Escape on a keyboard, closes the window in front.")}}},
        {QT_TRANSLATE_NOOP("Help", "Boosters"),
         {{"shield", "", QT_TRANSLATE_NOOP("Help", "Shield"),
           QT_TRANSLATE_NOOP("Help",
                             "Guards the chosen colour in this picture for good: it then stitches only its "
                             "own cells, so it can make no mistakes.")},
          {"cleaner", "", QT_TRANSLATE_NOOP("Help", "Unpick"),
           QT_TRANSLATE_NOOP("Help",
                             "Unpicks every mistake in the picture at once. It can be used while there is a "
                             "mistake on the board.")},
          {"bomb", "", QT_TRANSLATE_NOOP("Help", "Bomb"),
           QT_TRANSLATE_NOOP("Help",
                             "Tap it, then tap an empty cell: every cell in a circle {0} cells across "
                             "is stitched in its right colour. Each tap uses one bomb; tap the bomb again to "
                             "put it away.")},
          {"coins-few", "", QT_TRANSLATE_NOOP("Help", "More boosters"),
           QT_TRANSLATE_NOOP("Help",
                             "When a booster has run out, tapping it offers more for coins or for a video. "
                             "In the first picture they cost nothing.")}}},
        {QT_TRANSLATE_NOOP("Help", "Play modes"),
         {{"", "emoji-smile", QT_TRANSLATE_NOOP("Help", "Easy"),
           QT_TRANSLATE_NOOP("Help",
                             "Wrong colours are refused, so no mistakes can be made, and a stroke stitches "
                             "every cell of the chosen colour that it touches. Shields are not needed.")},
          {"", "hand-index-thumb", QT_TRANSLATE_NOOP("Help", "Hold"),
           QT_TRANSLATE_NOOP("Help",
                             "For one hand: moving a finger moves the picture. To stitch, hold it still "
                             "on a cell for a moment, then stroke. A quick tap still stitches one cell, and "
                             "two fingers zoom.")},
          {"", "lock-fill", QT_TRANSLATE_NOOP("Help", "Block"),
           QT_TRANSLATE_NOOP("Help",
                             "Keeps the board where you put it: picking a colour or tapping the mistakes "
                             "badge no longer moves it. When the next cell lies out of sight, a note says "
                             "so.")}}},
    };
    return kContents;
}

QString Translated(const char* text)
{
    // Gives the English text back when there is no translation for it.
    return QCoreApplication::translate(kContext, text);
}

QString TextOf(const Entry& entry)
{
    // The number goes in after the translation, since the lookup needs the text with its {0}
    // unchanged, and a translation must keep the {0} too. With a BombSize of 7, "a circle {0}
    // cells across" becomes "a circle 7 cells across".
    return Engine::Format(Translated(entry.text), GeneralGameConfig::Instance().Value().BombSize);
}

} // namespace

QVariantList HelpView::Sections()
{
    // Sections and entries keep the order of the table. The keys "title", "entries", "art",
    // "icon", "name" and "text" are what QML reads, so renaming one here means renaming it there.
    QVariantList sections;
    for (const Section& section : Contents()) {
        QVariantList entries;
        for (const Entry& entry : section.entries)
            entries.append(QVariantMap{{"art", entry.art},
                                       {"icon", entry.icon},
                                       {"name", Translated(entry.name)},
                                       {"text", TextOf(entry)}});
        sections.append(QVariantMap{{"title", Translated(section.title)}, {"entries", entries}});
    }
    return sections;
}

QString HelpView::Page()
{
    // Escaped after the product's name is filled in, so that an "&" in the name becomes "&amp;" as
    // well. The result stands both in the head and in the heading.
    const QString title =
        Engine::Format(Translated(QT_TRANSLATE_NOOP("Help", "{0}: how to play")), Engine::App::ProductName())
            .toHtmlEscaped();
    // The style is part of the page, so the one file is enough to show it. Where the Comfortaa
    // font is not installed, the browser takes its own sans-serif.
    QString page =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
        title +
        "</title>\n<style>\n"
        "body { margin: 0 auto; max-width: 40em; padding: 1em; background: #f6efe3; color: #33302b;"
        " font: 1.05em/1.5 Comfortaa, sans-serif; }\n"
        "h1, h2 { color: #17706e; }\n"
        "section { background: #ffffff; border-radius: 22px; padding: 0.2em 1.2em 0.6em;"
        " margin-bottom: 1em; box-shadow: 0 2px 6px #4a371833; }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        title + "</h1>\n";
    for (const Section& section : Contents()) {
        page += "<section>\n<h2>" + Translated(section.title).toHtmlEscaped() + "</h2>\n";
        // The page shows names and texts only; pictures and icons are left out.
        for (const Entry& entry : section.entries)
            page += "<p><b>" + Translated(entry.name).toHtmlEscaped() +
                    "</b>: " + TextOf(entry).toHtmlEscaped() + "</p>\n";
        page += "</section>\n";
    }
    return page + "</body>\n</html>\n";
}

QString HelpView::WritePage()
{
    const QString folder = Engine::App::DataFolder() + "/" + kPageFolder;
    const QString path = folder + "/" + kPageFile;
    // mkpath also succeeds when the folder is already there. The page is written at every call, so
    // it has the current language, and a failure of either step gives an empty string instead of a
    // URL.
    if (!QDir().mkpath(folder) || !Engine::Files::Write(path, Page().toUtf8()))
        return {};
    return QUrl::fromLocalFile(path).toString();
}

void HelpView::OnActivated()
{
    // The connection lasts only while the view is active. A language change in between goes
    // unheard, which is why `changed` is also sent below at every activation, with or without a
    // Localization.
    if (const Localization* localization = Localization::instance)
        ConnectWhileActive(localization, &Localization::languageChanged, &HelpView::changed);
    emit changed();
}
