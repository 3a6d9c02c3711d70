/*
 * Checks which console lines Qt prints and which are merely heard by the capture. A message
 * handler put in front of the earlier one notes the lines of the game's category and passes
 * everything on. It needs file-level state, because Qt takes a plain function as handler.
 */
#include "engine/core/Console.h"

#include "support/ConsoleCapture.h"
#include "support/QtEnvironment.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The game's lines that Qt's logging lets through to the terminal.
QStringList printed;
// The handler that was in place before NotePrinted; it must be set before a message arrives, since
// NotePrinted calls it unchecked.
QtMessageHandler capture = nullptr;

void NotePrinted(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, Engine::Console::kCategory) == 0)
        printed.append(message);
    capture(type, context, message);
}

class ConsoleTest : public Test
{
protected:
    ConsoleTest()
    {
        StartQt();
        capture = qInstallMessageHandler(NotePrinted);
    }

    ~ConsoleTest() override
    {
        // Runs before the console member is destroyed, so messages go straight to the earlier
        // handler again by then.
        qInstallMessageHandler(capture);
        printed.clear();
        QLoggingCategory::setFilterRules({});
    }

    ConsoleCapture console;
};

TEST_F(ConsoleTest, PrintsWarningsAndErrorsOnlyUnlessTheRulesAskForMoreAndHearsEveryLine)
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        GTEST_SKIP() << "QT_LOGGING_RULES chooses what is printed";
    Engine::Console::Info("chatter");
    Engine::Console::Warning("trouble");
    Engine::Console::Error("failure");
    EXPECT_THAT(printed, ElementsAre("trouble", "failure"));

    QLoggingCategory::setFilterRules(QString(Engine::Console::kCategory) + ".info=true");
    Engine::Console::Info("asked for");
    EXPECT_THAT(printed, ElementsAre("trouble", "failure", "asked for"));
    EXPECT_THAT(console.Lines(), ElementsAre("chatter", "trouble", "failure", "asked for"));
    // The warning and the error above came through Console itself and do not count here, unlike
    // the QML warning in the next test.
    EXPECT_THAT(console.TakeWarnings(), IsEmpty());
}

TEST_F(ConsoleTest, AQmlWarningStillReachesTheTestsThatFailOnIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The undeclared name stands on the second line of this text, hence the ":2" expected below.
    // The item is still created, since only its handler fails.
    component.setData("import QtQuick\nItem { Component.onCompleted: missing.width = 1 }\n",
                      QUrl("qrc:/Faulty.qml"));
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item);
    EXPECT_THAT(console.TakeWarnings().join("\n").toStdString(), HasSubstr("Faulty.qml:2"));
}

} // namespace
