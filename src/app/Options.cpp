/*
 * Turns the command line into either the settings of a run or an exit with a text and a status.
 * Syntax errors and stray arguments are refused first, then help and version are answered, and
 * only then are the values checked, so an unknown option wins over --help, and --help wins over a
 * bad size.
 */
#include "app/Options.h"

#include "engine/core/App.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kUsageError = 2;

const char* const kHelp = R"(Usage: brimlow [options]
Cross-stitch by numbers.

  --data-dir DIR   keep the game's files in DIR (default: $XDG_DATA_HOME/brimlow)
  --size WxH       the size of the window (default: 540x960)
  --backend URL    use a running brimlow-server instead of the built-in backend
  --link URL       start as if this invite or promotion link had been opened
  --version        print the version
  --help           print this text)";

// The status of 2 also makes main print the text to stderr.
Options::Exit Refuse(const QString& reason)
{
    return {"brimlow: " + reason, kUsageError};
}

// Each side needs three or four digits without a leading zero: "540x960" gives 540 by 960, while
// "99x500" gives an invalid QSize, which the caller tests for.
QSize ParseSize(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

} // namespace

std::variant<Options, Options::Exit> Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{"help", "h"}), QCommandLineOption("version")});
    // The last string names the option's value; because it is not empty, the parser demands a
    // value.
    for (const char* name : {"data-dir", "size", "backend", "link"})
        parser.addOption({name, {}, "value"});

    if (!parser.parse(arguments))
        return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse("Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");
    if (parser.isSet("help"))
        return Exit{kHelp};
    if (parser.isSet("version"))
        return Exit{Engine::App::ProductName() + " " + Engine::App::Version()};

    Options options;
    options.link = parser.value("link");
    // A relative folder is resolved against the working directory here, once.
    options.dataFolder =
        parser.isSet("data-dir")
            ? QDir(parser.value("data-dir")).absolutePath()
            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brimlow";
    if (parser.isSet("size")) {
        options.screenSize = ParseSize(parser.value("size"));
        if (!options.screenSize.isValid())
            return Refuse("--size takes a width and a height from 100 to 9999, such as 540x960.");
    }
    if (parser.isSet("backend")) {
        // A malformed address leaves the host empty in strict mode, so the test below refuses it
        // too. The prefix "http" also lets https through.
        options.backend = QUrl(parser.value("backend"), QUrl::StrictMode);
        if (!options.backend.scheme().startsWith("http") || options.backend.host().isEmpty())
            return Refuse("--backend takes an address such as http://127.0.0.1:8080.");
    }
    return options;
}
