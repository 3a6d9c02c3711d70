#include "app/QuitSignals.h"
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "engine/core/App.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/PatternHistory.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"
#include "support/OnlineTest.h"

#include <QProcess>
#include <QThread>

#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <random>

namespace {

/// In the child, how many more of the strawberry's files may be replaced before it is killed; 0 for no end.
std::atomic<int> replacementsLeft = 0;
bool killsBeforeReplacing = false;

} // namespace

/// Every file of the game is replaced by renaming a whole new one over it, so a kill here is a kill at
/// the worst moment of a save: between two files, or with the new one written and not yet in place.
extern "C" int rename(const char* from, const char* to) // NOLINT: takes the place of the C library's
{
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const bool due = std::strstr(to, "/PatternsData/101/") && replacementsLeft > 0 && --replacementsLeft == 0;
    if (due && killsBeforeReplacing)
        std::raise(SIGKILL);
    const int result = real(from, to);
    if (due)
        std::raise(SIGKILL);
    return result;
}

namespace {

using Tessaly::Stitch::UI::MenuController;

constexpr int kStrawberry = 101;
/// The cells that the parent leaves for its children to stitch.
constexpr int kCellsLeft = 150;
constexpr const char* kFolderVariable = "BRIMLOW_KILLED_GAME_FOLDER";
constexpr const char* kBackendVariable = "BRIMLOW_KILLED_GAME_BACKEND";
/// "N" kills the child at its Nth replacement of a file from the start, "N last" from its last cell,
/// and "N before" just before the replacement.
constexpr const char* kKillVariable = "BRIMLOW_KILLED_GAME_AT_REPLACEMENT";

QString Folder()
{
    return WorkFileWork::PatternFolder(kStrawberry);
}

/// The empty cells of a picture, in the order that the child stitches them: colour by colour.
std::vector<int> EmptyCells(const PatternData& data, const std::vector<int>& progress)
{
    std::vector<int> cells;
    for (int colorId = 0; colorId < std::ssize(data.Palette); ++colorId) {
        for (int id = 0; id < std::ssize(data.Pixels); ++id) {
            if (data.Pixels[id] == colorId && progress[id] == kNoColor)
                cells.push_back(id);
        }
    }
    return cells;
}

/// What the board shows, in one line: the stitched cells and a digest of them.
QString Digest(const std::vector<int>& progress)
{
    const QByteArray bytes(reinterpret_cast<const char*>(progress.data()),
                           static_cast<qsizetype>(progress.size() * sizeof(int)));
    return QString("%1 %2")
        .arg(std::ranges::count_if(progress, [](int color) { return color != kNoColor; }))
        .arg(qHash(bytes));
}

void Tell(const QString& line)
{
    std::printf("\n%s\n", qPrintable(line));
    std::fflush(stdout);
}

/// The game in the child process, on the parent's folder and backend. It tells each cell before it taps
/// it, plays the strawberry to its end and waits to be killed; SIGTERM quits it as it quits the game.
class KilledGameChild : public GameTest
{
protected:
    KilledGameChild() : GameTest(Unopened())
    {
        options.dataFolder = qEnvironmentVariable(kFolderVariable);
        options.backend = QUrl(qEnvironmentVariable(kBackendVariable));
        Open();
        QuitOnSignals();
        const QStringList kill = qEnvironmentVariable(kKillVariable).split(' ');
        killsBeforeReplacing = kill.contains("before");
        killsAtTheEnd = kill.contains("last");
        killAtReplacement = kill.front().toInt();
    }

    void Arm() const { replacementsLeft = killAtReplacement; }

    bool Quitting() const { return Engine::App::IsQuitting() || HasFatalFailure(); }

    void DeclineWindows()
    {
        if (!PopUpManager::IsShowing())
            return;
        Advance(1.1);
        for (int tries = 0; tries < 10 && PopUpManager::IsShowing(); ++tries) {
            PressBack();
            Advance(0.5);
        }
        Advance(1);
    }

    void Stitch()
    {
        const PatternData& data = *player.Controller().CurrentData;
        const std::vector<int>& progress = player.Controller().CurrentProgress->pixels;
        for (int tries = 0; tries < 2000 && !Quitting(); ++tries) {
            const std::vector<int> left = EmptyCells(data, progress);
            if (left.empty())
                return;
            if (left.size() == 1 && killsAtTheEnd)
                Arm();
            Tell(QString("%1 %2").arg(left.size() == 1 ? "last" : "cell").arg(left.front()));
            player.StitchCell(data.CellAt(left.front(), 0).MapPosition);
            DeclineWindows();
        }
    }

    BoardPlayer player{*this};
    int killAtReplacement = 0;
    bool killsAtTheEnd = false;
};

TEST_F(KilledGameChild, DISABLED_PlaysUntilKilled)
{
    Launch();
    ASSERT_TRUE(AdvanceUntil(
        [] { return GLOBAL::instance && GLOBAL::instance->CurrentStage() == LaunchStages::Done; }));
    ASSERT_TRUE(AdvanceUntil([this] { return !Find("SplashScreen"); }));
    Press("First Stitches");
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(AdvanceUntil([this] { return Find("GamePlay") || Find("Congrats"); }));
    if (Find("GamePlay")) {
        player.WaitForRest();
        Tell("board " + Digest(player.Controller().CurrentProgress->pixels));
        if (!killsAtTheEnd)
            Arm();
        Stitch();
    }
    if (!Quitting()) {
        ASSERT_TRUE(WaitFor("Congrats"));
        Tell("finished");
    }
    while (!Quitting())
        Advance(0.5);
}

/// The parent: runs the child again and again on one folder, kills it at seeded moments, and reads what
/// each kill left in the files and on the board.
class KilledGame : public OnlineTest
{
protected:
    enum class Moment {
        Stitching,
        Saving,
        Finishing,
    };

    struct Round
    {
        Moment moment = Moment::Stitching;
        int signal = SIGKILL;
        /// Stitching: after the child told so many cells. Saving and finishing: at its child's Nth
        /// replacement of a file.
        int count = 0;
        bool beforeReplacing = false;
        /// After the moment or, when the child finishes, after it.
        int delayMicroseconds = 0;
    };

    struct Told
    {
        std::vector<int> cells;
        QString board;
        /// All that the child wrote, for a failure.
        QString output;
        bool finished = false;
        int exitCode = 0;
        bool crashed = false;
    };

    /// Opens the strawberry once, so that its cells are built and kept, and stitches all but a few of them
    /// in the child's order, straight into the files.
    void PrepareThePicture()
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        Press("First Stitches");
        Press("InsideAlbum/pattern101");
        ASSERT_TRUE(WaitFor("GamePlay"));
        player.WaitForRest();
        saveFrequency = MenuController::instance->property("saveFrequency").toInt();
        ASSERT_GT(saveFrequency, 0);
        data = *player.Controller().CurrentData;
        Quit();

        ProgressData progress(data.Width, data.Height);
        PatternHistory history(data.Width, data.Height);
        std::ranges::fill(history.cellsOrder, -1);
        const std::vector<int> order = EmptyCells(data, progress.pixels);
        for (int i = 0; i < std::ssize(order) - kCellsLeft; ++i) {
            progress.pixels[order[i]] = data.Pixels[order[i]];
            history.cellsOrder[order[i]] = history.counter++;
        }
        PatternMeta meta = WorkFileWork::LoadFile<PatternMeta>(Folder(), "Meta").value();
        meta.PatternState = PatternStates::InProgress;
        ASSERT_TRUE(WorkFileWork::WriteFile(meta, Folder(), "Meta"));
        ASSERT_TRUE(WorkFileWork::WriteFile(history, Folder(), "History"));
        ASSERT_TRUE(WorkFileWork::WriteFile(progress, Folder(), "Progress"));
        saved = progress.pixels;
    }

    Told Play(const Round& round)
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kFolderVariable, options.dataFolder);
        environment.insert(kBackendVariable, backend.Url().toString());
        if (round.moment != Moment::Stitching) {
            environment.insert(kKillVariable, QString("%1 %2 %3")
                                                  .arg(round.count)
                                                  .arg(round.moment == Moment::Finishing ? "last" : "")
                                                  .arg(round.beforeReplacing ? "before" : ""));
        }
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledGameChild.*"});
        EXPECT_TRUE(child.waitForStarted());

        Told told;
        bool sent = false;
        const auto read = [&] {
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine());
                told.output += line;
                const QStringList words = line.trimmed().split(' ');
                if (words.front() == "board")
                    told.board = words.mid(1).join(' ');
                else if (words.front() == "cell" || words.front() == "last")
                    told.cells.push_back(words.value(1).toInt());
                else if (words.front() == "finished")
                    told.finished = true;
                if (!sent && IsDue(round, words.front(), std::ssize(told.cells), told.finished)) {
                    QThread::usleep(round.delayMicroseconds);
                    kill(static_cast<pid_t>(child.processId()), round.signal);
                    sent = true;
                }
            }
        };
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            child.waitForReadyRead(50);
            read();
        }
        if (child.state() != QProcess::NotRunning) {
            ADD_FAILURE() << "The child was never due to be killed";
            child.kill();
        }
        child.waitForFinished();
        read();
        told.exitCode = child.exitCode();
        told.crashed = child.exitStatus() == QProcess::CrashExit;
        return told;
    }

    static bool IsDue(const Round& round, const QString& word, int cells, bool finished)
    {
        // A child that kills itself may still finish first.
        return finished || (round.moment == Moment::Stitching && word == "cell" && cells == round.count);
    }

    /// Reads what the kill left, checks it against what the child told, and keeps it for the next round.
    void Check(const Round& round, const Told& told)
    {
        const std::optional<PatternMeta> meta = WorkFileWork::LoadFile<PatternMeta>(Folder(), "Meta");
        const std::optional<PatternHistory> history =
            WorkFileWork::LoadFile<PatternHistory>(Folder(), "History");
        ASSERT_TRUE(meta && history) << "The files are damaged";
        const bool completed = meta->PatternState == PatternStates::Completed;
        const std::optional<ProgressData> progress =
            WorkFileWork::LoadFile<ProgressData>(Folder(), "Progress");
        ASSERT_TRUE(completed || progress) << "The stitches are gone";
        const std::vector<int> stitched = completed ? data.Pixels : progress->pixels;

        // The saved cells are those from before and the first of those that the child told.
        std::vector<int> expected = saved;
        int kept = 0;
        while (expected != stitched && kept < std::ssize(told.cells)) {
            const int cell = told.cells[kept++];
            expected[cell] = data.Pixels[cell];
        }
        ASSERT_EQ(expected, stitched) << "The saved cells are not those that were stitched first";
        const int lost = static_cast<int>(told.cells.size()) - kept;
        if (round.signal == SIGTERM) {
            EXPECT_EQ(told.exitCode, 0) << told.output.toStdString();
            EXPECT_FALSE(told.crashed);
            // The last cell told may not yet have been tapped.
            EXPECT_LE(lost, 1) << "Quitting lost stitches";
        } else {
            // A save that was under way may be lost as well as the cells since the one before.
            EXPECT_LE(lost, 2 * saveFrequency);
        }
        // The history may be a save ahead of the stitches, which are stitched again, but never behind.
        for (int id = 0; id < std::ssize(stitched); ++id) {
            ASSERT_TRUE(stitched[id] == kNoColor || history->cellsOrder[id] >= 0)
                << "The replay leaves out cell " << id;
        }
        saved = stitched;
        lastCompleted = completed;
    }

    PatternData data;
    std::vector<int> saved;
    bool lastCompleted = false;
    int saveFrequency = 0;
    BoardPlayer player{*this};
};

TEST_F(KilledGame, LosesOnlyTheCellsSinceTheLastSaveAndOnSigtermNothing)
{
    ASSERT_NO_FATAL_FAILURE(PrepareThePicture());
    const Wallet before = backend.GetWallet();

    std::mt19937 random(11);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<Round> rounds;
    for (const Moment moment : {Moment::Stitching, Moment::Saving, Moment::Saving, Moment::Stitching,
                                Moment::Saving, Moment::Saving}) {
        const bool stitching = moment == Moment::Stitching;
        rounds.push_back({.moment = moment,
                          .count = stitching ? uniform(1, 30) : uniform(1, 6),
                          .beforeReplacing = uniform(0, 1) == 1,
                          .delayMicroseconds = uniform(0, 3000)});
    }
    rounds.insert(rounds.begin() + 3, {.signal = SIGTERM, .count = uniform(5, 25)});
    // Finishing writes a few files in a row: a kill after each, then at a random moment after.
    for (int replacement = 1; replacement <= 6; ++replacement) {
        rounds.push_back(
            {.moment = Moment::Finishing, .count = replacement, .delayMicroseconds = uniform(0, 400000)});
    }

    QString expectedBoard;
    // Once the picture is finished, the last rounds kill the child while it shows and pays for it.
    for (const Round& round : rounds) {
        const Told told = Play(round);
        SCOPED_TRACE(testing::Message() << "Round " << &round - rounds.data() << ": " << told.cells.size()
                                        << " cells told, finished " << told.finished);
        // The launch after a kill shows what the files held.
        if (lastCompleted)
            EXPECT_TRUE(told.finished) << "The finished picture does not open finished";
        else if (!expectedBoard.isEmpty())
            EXPECT_EQ(told.board, expectedBoard) << told.output.toStdString();
        ASSERT_NO_FATAL_FAILURE(Check(round, told));
        expectedBoard = Digest(saved);
    }
    ASSERT_TRUE(lastCompleted) << "The children never finished the picture";

    // Once finished, the picture stays so. Its coins, if the kill came before they were paid, are paid
    // when it is next opened, and only then.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Press("First Stitches");
        Press("InsideAlbum/pattern101");
        ASSERT_TRUE(WaitFor("Congrats"));
        Advance(2);
    }
    EXPECT_FALSE(Find("patternAward"));
    // The children's logins have retired the backend's token for the test, but not the game's.
    const int earned = UserManager::Info().currencies.Coins - before.Coins;
    EXPECT_TRUE(earned == 100 || earned == 130)
        << earned << ": the picture's 100 coins and the last gift's 30";
}

} // namespace
