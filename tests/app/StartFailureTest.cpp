#include "app/StartFailure.h"

#include "engine/core/Files.h"
#include "support/BuildPaths.h"
#include "support/FolderSnapshot.h"
#include "support/GameTest.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

/// A data folder that the game cannot use, made in one of the ways that the system allows.
struct UnusableFolder
{
    const char* name;
    /// Makes the folder below the root; false when this system does not allow it.
    std::function<bool(const QString& folder)> make;
    /// A part of the sentence that the window shows.
    const char* reason;
};

void PrintTo(const UnusableFolder& folder, std::ostream* out)
{
    *out << folder.name;
}

bool MakeUnderAFile(const QString& folder)
{
    return Engine::Files::Write(QFileInfo(folder).path(), "a file where a folder should be");
}

/// The player chose German, which the window follows though the folder cannot be used.
bool MakeAnotherUsers(const QString& folder)
{
    constexpr uid_t kNobody = 65534;
    return QDir().mkpath(folder) &&
           Engine::Files::Write(folder + "/preferences.json", R"({"language": "German"})") &&
           chown(QFile::encodeName(folder), kNobody, kNobody) == 0;
}

/// Root may write anywhere, but not on a disk that is mounted read-only.
bool MakeReadOnly(const QString& folder)
{
    return QDir().mkpath(folder) &&
           mount("tmpfs", QFile::encodeName(folder), "tmpfs", MS_RDONLY, "size=64k") == 0;
}

const std::array kFolders{
    UnusableFolder{"UnderAFile", MakeUnderAFile, "cannot be made"},
    UnusableFolder{"AnotherUsers", MakeAnotherUsers, "Ordner gehört einem anderen Benutzer"},
    UnusableFolder{"ReadOnly", MakeReadOnly, "read-only"},
};

class StartFailureTest : public GameTest, public testing::WithParamInterface<UnusableFolder>
{
protected:
    StartFailureTest() : GameTest(Unopened()), folder(root.filePath("parent/data")) {}
    ~StartFailureTest() override { umount2(QFile::encodeName(folder), MNT_DETACH); }

    void SetUp() override
    {
        if (!GetParam().make(folder))
            GTEST_SKIP() << "This system does not let the test make such a folder";
    }

    QTemporaryDir root;
    const QString folder;
};

QString TextIn(QQuickView& view, const char* name)
{
    const auto* item = view.rootObject()->findChild<QQuickItem*>(name);
    return item ? item->property("text").toString() : QString();
}

/// The window says what is wrong and with which folder, in the player's language, writes nothing there,
/// and its button quits.
TEST_P(StartFailureTest, ShowsWhyTheDataFolderCannotBeUsed)
{
    const std::map<QString, QByteArray> before = Snapshot(folder);
    const char* problem = StartFailure::DataFolderProblem(folder);
    ASSERT_TRUE(problem) << "The folder is taken for one that can be used";

    StartFailure failure(folder, {.reason = problem, .folder = folder}, {540, 960});
    QQuickView& window = failure.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_THAT(TextIn(window, "reasonText").toStdString(), testing::HasSubstr(GetParam().reason));
    EXPECT_THAT(TextIn(window, "reasonText").toStdString(), testing::HasSubstr(folder.toStdString()));
    EXPECT_EQ(Snapshot(folder), before);

    const auto* quit = window.rootObject()->findChild<QQuickItem*>("quitButton");
    ASSERT_TRUE(quit);
    QTest::mouseClick(&window, Qt::LeftButton, {}, quit->mapToScene(quit->boundingRect().center()).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); })) << "The button does not quit";
}

/// The real game stays open with its window, rather than leaving at once with a line on the terminal,
/// and a request to quit ends it cleanly.
void ExpectTheWindowUntilQuit(const QString& dataFolder, const QString& named)
{
    QProcess game;
    game.start(QString::fromStdString((BinFolder() / "brimlow").string()), {"--data-dir", dataFolder});
    ASSERT_TRUE(game.waitForStarted());
    QByteArray told;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return told.append(game.readAllStandardError()).contains(named.toUtf8()); }, 10000))
        << "The game says nothing of the folder";
    EXPECT_FALSE(game.waitForFinished(1000)) << "The game left without a window";
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_P(StartFailureTest, KeepsTheGameOpenOnItsWindowUntilItQuits)
{
    ExpectTheWindowUntilQuit(folder, folder);
}

/// The data folder can be used, but the backend cannot keep its database in its own folder.
TEST_F(GameTest, ABackendThatCannotStartKeepsTheGameOpenOnItsWindow)
{
    const QTemporaryDir root;
    const QString server = root.filePath("data/server");
    if (!MakeReadOnly(server))
        GTEST_SKIP() << "This system does not let the test mount a disk";
    ExpectTheWindowUntilQuit(root.filePath("data"), server);
    umount2(QFile::encodeName(server), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(EachWay, StartFailureTest, testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

/// A folder that can be used is made, and private.
TEST(StartFailure, MakesAUsableFolderPrivate)
{
    const QTemporaryDir root;
    const QString folder = root.filePath("new/data");
    EXPECT_EQ(StartFailure::DataFolderProblem(folder), nullptr);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(folder) & others, QFile::Permissions());
}

} // namespace
