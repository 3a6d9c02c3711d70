#pragma once

#include <QSize>
#include <QStringList>
#include <QUrl>

#include <variant>

/// How the game is to run, as the command line gives it.
struct Options
{
    /// The command line asked for no game: print the text and leave with the status.
    struct Exit
    {
        QString text;
        int status = 0;
    };

    static std::variant<Options, Exit> Parse(const QStringList& arguments);

    QString dataFolder;
    QSize screenSize{540, 960};
    /// Empty runs the local backend on a thread of the game.
    QUrl backend;
    /// A link that the game receives at its start.
    QString link;
    /// The desktop game takes the phone's paths.
    QString platformName = "Android";
};
