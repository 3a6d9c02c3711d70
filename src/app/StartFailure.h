#pragma once

#include <QSize>
#include <QString>
#include <QTranslator>

#include <memory>

class QQuickView;

/// The window that the game shows in its own place when it cannot start: what is wrong and with which
/// folder, in the player's language, and a button that quits. It needs nothing of the data folder, which
/// may be one that can hold neither the preferences nor the log.
class StartFailure
{
public:
    /// Why the game cannot keep its files in the folder, as a sentence to translate with "%1" for the
    /// folder, or null when it can. A folder that can be used is made when missing, and private.
    static const char* DataFolderProblem(const QString& folder);
    /// The sentence for a built-in backend that cannot start, with "%1" for its folder.
    static const char* BackendProblem();

    struct Message
    {
        /// One of the sentences above.
        const char* reason = nullptr;
        /// The folder that it names.
        QString folder;
        /// Shown below it as it is, such as a system's message; may be empty.
        QString detail;
    };

    /// Shows the message in the language that the player chose, when the game's data folder still tells
    /// it, or else in the system's.
    StartFailure(const QString& dataFolder, const Message& message, QSize size);
    ~StartFailure();

    QQuickView& Window() { return *_view; }
    /// Runs until the player quits or closes the window, or the game is told to quit; answers with the
    /// status to leave with.
    int Run();

private:
    QTranslator _translator;
    std::unique_ptr<QQuickView> _view;
};
