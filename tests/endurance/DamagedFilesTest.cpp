/*
 * Plays the game, harms the files it leaves in its data folder and launches it again to see what
 * is reported, written afresh or kept. The parameterised test plays once, takes a snapshot of the
 * folder, and then for each kind of file restores the snapshot, spoils that one file, relaunches
 * and quits. The tests after it damage one file twice in a row, or damage records so that they may
 * still parse, and the last one stops writes short through a process limit on file size. Files are
 * damaged between a quit and the next launch, because a running game could write over the damage.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"
#include "support/FolderSnapshot.h"
#include "support/OnlineTest.h"

#include <sys/resource.h>

#include <csignal>
#include <random>

namespace {

using Tessaly::Stitch::UI::MenuController;
namespace PatternFiles = Tessaly::Stitch::UI::PatternFiles;

// Several paths and button names below spell 101 out, so a change of this id has to be made in
// those strings too.
constexpr int kStrawberry = 101;
constexpr int kDuckling = 102;

// NameOf uses the value as an index, so a new kind needs a name at the same place in kNames, a
// case in Damaged and an entry in the list of the instantiated suite.
enum class Damage {
    Empty,
    CutShort,
    Garbage,
    DeeplyNested,
    WrongShape,
};

std::string NameOf(const testing::TestParamInfo<Damage>& info)
{
    // GoogleTest accepts only unique alphanumeric names here. Garbage has the value 2 and so picks
    // the third name; at() throws for a value without a name instead of reading past the array.
    constexpr std::array kNames{"Empty", "CutShort", "Garbage", "DeeplyNested", "WrongShape"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

QByteArray Damaged(const QByteArray& whole, Damage damage)
{
    switch (damage) {
    case Damage::Empty:
        return {};
    case Damage::CutShort:
        // Half of a JSON object has lost its closing brace: 301 bytes become the first 150. A file
        // of one byte becomes empty.
        return whole.left(whole.size() / 2);
    case Damage::Garbage: {
        // The standard fixes the sequence of mt19937 for a given seed, so the same 512 bytes come
        // out on each run and a failure can be repeated. Each number gives its lowest byte.
        std::mt19937 random(5);
        QByteArray bytes(512, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    }
    case Damage::DeeplyNested:
        // The brackets balance, so this is valid JSON of 200000 bytes. It tests depth and not
        // syntax: a parser that recurses without a limit would use up its stack.
        return QByteArray(100000, '[') + QByteArray(100000, ']');
    case Damage::WrongShape:
        // Both texts are valid JSON, but with the other kind of outermost value: a file that
        // starts with a brace gets an array, and one that does not, such as a plain-text id, gets
        // an object.
        return whole.startsWith('{') ? R"([{"Width":"wide","pixels":{}},null,3])" : R"({"0":[[{}]]})";
    }
    // Each enumerator has returned by now, so a value outside the enum is what would get the bytes
    // back unchanged.
    return whole;
}

/// A player with two pictures under way, whose files are damaged one at a time.
class DamagedFiles : public OnlineTest, public testing::WithParamInterface<Damage>
{
protected:
    /// Stitches a few cells of two pictures and leaves.
    void Play()
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        for (const int id : {kStrawberry, kDuckling}) {
            Press("First Stitches");
            Press(QString("InsideAlbum/pattern%1").arg(id));
            ASSERT_TRUE(WaitFor("GamePlay"));
            player.StitchPattern(25);
            stitched[id] = Stitched(id);
            // The later comparisons use this count as their yardstick, so it has to be exactly 25
            // here; -1 would mean that the picture has no progress at all.
            ASSERT_EQ(stitched[id], 25);
            PressBack();
            Press("SystemMessage/confirmBTN");
            ASSERT_TRUE(WaitFor("Lobby"));
            Press("InsideAlbum/backButton");
        }
        // The caller takes its snapshot after this, when the game no longer writes to the files.
        Quit();
    }

    // Asks the running game and not the disk, so it needs a launched session. The -1 keeps a
    // missing record apart from one with 0 stitches, which is the right answer when Progress.json
    // is damaged.
    static int Stitched(int patternId)
    {
        const ProgressDataPtr progress = MenuController::instance->GetProgressData(patternId);
        return progress ? static_cast<int>(std::ranges::count_if(progress->pixels,
                                                                 [](int color) { return color != kNoColor; }))
                        : -1;
    }

    void Restore(const std::map<QString, QByteArray>& files) const
    {
        // Without this, copies set aside and files written in the round before would leak into the
        // next one.
        QDir(options.dataFolder).removeRecursively();
        for (const auto& [path, bytes] : files)
            ASSERT_TRUE(Engine::Files::Write(options.dataFolder + '/' + path, bytes));
    }

    BoardPlayer player{*this};
    std::map<int, int> stitched;
};

TEST_P(DamagedFiles, AreReportedAndSpoilNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const std::map<QString, QByteArray> played = Snapshot(options.dataFolder);

    struct Kind
    {
        QString path;
        /// The game writes the file but reads it only when it cannot reach the backend, or trims it
        /// without reading it.
        bool read = true;
    };
    // Each path must exist after Play, since the loop asserts that the snapshot holds it. Entries
    // that leave out the second value keep read as true and must be reported when damaged.
    const std::vector<Kind> kinds{{"preferences.json"},
                                  {"save.json"},
                                  {"notifications.json"},
                                  {"device-id"},
                                  {"push-token"},
                                  {"PatternsData/Structure.json"},
                                  {"LocalScriptable/GeneralGameConfig.json", false},
                                  {"LocalScriptable/LocalNotificationConfig.json", false},
                                  {"Data/logs.json"},
                                  {"analytics/firebase.jsonl", false},
                                  {"PatternsData/101/Meta.json"},
                                  {"PatternsData/101/Data.json"},
                                  {"PatternsData/101/Progress.json"},
                                  {"PatternsData/101/History.json"}};
    for (const auto& [kind, read] : kinds) {
        SCOPED_TRACE(kind.toStdString());
        ASSERT_TRUE(played.contains(kind)) << "The game keeps no such file";
        ASSERT_NO_FATAL_FAILURE(Restore(played));
        ASSERT_TRUE(
            Engine::Files::Write(options.dataFolder + '/' + kind, Damaged(played.at(kind), GetParam())));
        // Earlier rounds may have named the same file, so the search for a report starts at the
        // first line that this launch adds.
        const qsizetype linesBefore = console.Lines().size();

        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        // The device's name is kept twice, so the player is the same one.
        EXPECT_FALSE(PopUpManager::IsShowing());
        for (const int id : {kStrawberry, kDuckling}) {
            // The picture whose own folder is damaged is left out here and looked at below. With
            // PatternsData/101/Data.json only 102 is compared; with save.json both are.
            if (!kind.startsWith(QString("PatternsData/%1/").arg(id)))
                EXPECT_EQ(Stitched(id), stitched[id]) << "The work on " << id << " is lost";
        }
        // The damaged picture opens, and only its damaged stitches are lost.
        if (kind.startsWith("PatternsData/101/")) {
            Press("First Stitches");
            Press("InsideAlbum/pattern101");
            ASSERT_TRUE(WaitFor("GamePlay"));
            // The stitches are in Progress.json, so its loss means 0, while damage to the meta,
            // the data or the history must leave all 25.
            EXPECT_EQ(Stitched(kStrawberry), kind.endsWith("Progress.json") ? 0 : stitched[kStrawberry]);
        }
        // An empty file is taken for one that is not there yet.
        if (read && GetParam() != Damage::Empty) {
            // The bare name is enough for a match, so PatternsData/101/Meta.json is sought as
            // Meta.json whatever folder the message prints before it.
            const QString name = QFileInfo(kind).fileName();
            EXPECT_TRUE(std::ranges::any_of(console.Lines().mid(linesBefore), [&](const QString& line) {
                return line.contains(name);
            })) << "The damage is not reported";
        }
        Quit();
        EXPECT_THAT(console.TakeWarnings(), testing::IsEmpty());
    }
}

// This makes five tests, each of which plays once and then goes through the 14 kinds of file,
// which comes to 70 relaunches.
INSTANTIATE_TEST_SUITE_P(EachKindOfFile, DamagedFiles,
                         testing::Values(Damage::Empty, Damage::CutShort, Damage::Garbage,
                                         Damage::DeeplyNested, Damage::WrongShape),
                         NameOf);

using DamagedAgain = OnlineTest;

/// A file that is damaged run after run keeps each damaged copy beside it, and is written afresh.
TEST_F(DamagedAgain, KeepsEachDamagedCopy)
{
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    Quit();
    // The first text breaks off inside a key and does not parse. The second parses but is an
    // array, while the file is expected to hold an object.
    const QList<QByteArray> damages{R"({"first)", "[2]"};
    for (const QString kind : {"save.json", "preferences.json", "PatternsData/Structure.json"}) {
        SCOPED_TRACE(kind.toStdString());
        const QString path = options.dataFolder + '/' + kind;
        // Nothing is restored between the two rounds: the second damage replaces what the game
        // wrote after the first, and the copy of the first must outlive it.
        for (const QByteArray& damage : damages) {
            ASSERT_TRUE(Engine::Files::Write(path, damage));
            ASSERT_NO_FATAL_FAILURE(Relaunch());
            Advance(2);
            Quit();
        }
        QList<QByteArray> kept;
        for (const QString& copy : Engine::Files::SetAsideCopies(path))
            kept.push_back(Engine::Files::Read(copy).value_or(""));
        // The comparison is in order, so the copies have to be listed from the oldest to the
        // newest. One that cannot be read counts as empty bytes and fails it.
        EXPECT_EQ(kept, damages);
        // The full path keeps the three files apart, so each must have been reported exactly
        // twice.
        EXPECT_EQ(console.Count(path + " is damaged"), damages.size());
        const std::optional<Engine::Json> written =
            Engine::Json::Parse(Engine::Files::Read(path).value_or(""));
        EXPECT_TRUE(written && written->IsObject()) << "The file is not written again";
    }
}

/// A player with one picture under way, whose records are damaged in ways that parse.
class DamagedRecords : public OnlineTest
{
protected:
    void Play()
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        Press("First Stitches");
        Press("InsideAlbum/pattern101");
        ASSERT_TRUE(WaitFor("GamePlay"));
        BoardPlayer(*this).StitchPattern(25);
        // Gives the pattern some playing time, because the catalogue test needs timeSpendInPattern
        // to be above 2.
        Advance(3);
        PressBack();
        Press("SystemMessage/confirmBTN");
        ASSERT_TRUE(WaitFor("Lobby"));
        Quit();
    }

    void Damage(const QString& name, const QByteArray& text) const
    {
        ASSERT_TRUE(WorkFileWork::WriteFile(QString::fromUtf8(text), folder, name));
    }

    // Answers an empty array when nothing was set aside, which equals none of the damages the
    // tests write.
    QByteArray LastSetAside(const QString& name) const
    {
        const QStringList copies =
            Engine::Files::SetAsideCopies(WorkFileWork::GetFullPath(folder, name, ".json"));
        return copies.isEmpty() ? QByteArray() : Engine::Files::Read(copies.last()).value_or("");
    }

    // This is relative to the data folder, as WorkFileWork expects it.
    const QString folder = WorkFileWork::PatternFolder(kStrawberry);
};

TEST_F(DamagedRecords, AHistoryThatDoesNotFitItsPatternIsSetAsideForOneInCellOrder)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    // The first text has the wrong shape. The second has the right fields, but lists three cells
    // for the whole board and a counter of 6, past the end of those three.
    for (const QByteArray damage : {R"({"0":[[{}]]})", R"({"cellsOrder":[5,3,4],"counter":6})"}) {
        SCOPED_TRACE(damage.toStdString());
        ASSERT_NO_FATAL_FAILURE(Damage(PatternFiles::kHistory, damage));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        const PatternHistoryPtr history = MenuController::instance->GetHistoryData(kStrawberry);
        const PatternMetaPtr meta = MenuController::instance->GetPatternMeta(kStrawberry);
        ASSERT_TRUE(history && meta);
        const PatternHistory fresh(meta->Width, meta->Height);
        EXPECT_EQ(history->cellsOrder, fresh.cellsOrder);
        EXPECT_EQ(history->counter, 0);
        // In the second round two copies lie beside the file, and the newest must be the one just
        // written.
        EXPECT_EQ(LastSetAside(PatternFiles::kHistory), damage);
        Quit();
    }
}

TEST_F(DamagedRecords, ACatalogueThatCannotBeReadCostsNoPatternItsTimeOrLastOpening)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const PatternMeta played = WorkFileWork::LoadFile<PatternMeta>(folder, PatternFiles::kMeta).value();
    // With values above zero, equality after the relaunch shows that they were kept and not that
    // both sides are blank.
    ASSERT_GT(played.timeSpendInPattern, 2);
    ASSERT_GT(played.LastModified, 0);
    for (const QByteArray damage : {R"({"categories":[{"Na)", R"({"albums":[]})"}) {
        SCOPED_TRACE(damage.toStdString());
        ASSERT_TRUE(Engine::Files::Write(options.dataFolder + "/PatternsData/Structure.json", damage));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        const PatternMetaPtr known = MenuController::instance->GetPatternMeta(kStrawberry);
        ASSERT_TRUE(known);
        // The same checks run on the meta in memory and on the one on disk, since either could
        // have been reset alone.
        for (const PatternMeta& meta :
             {*known,
              WorkFileWork::LoadFile<PatternMeta>(folder, PatternFiles::kMeta).value_or(PatternMeta())}) {
            EXPECT_EQ(meta.timeSpendInPattern, played.timeSpendInPattern);
            EXPECT_EQ(meta.LastModified, played.LastModified);
            EXPECT_EQ(meta.PatternState, PatternStates::InProgress);
        }
        const ProgressDataPtr progress = MenuController::instance->GetProgressData(kStrawberry);
        ASSERT_TRUE(progress);
        // All cells but 25 must be unstitched, so neither a lost stitch nor an extra one passes.
        EXPECT_EQ(std::ranges::count(progress->pixels, kNoColor), std::ssize(progress->pixels) - 25);
        Quit();
    }
}

using FailingWrites = OnlineTest;

/// Writes that stop short, as on a full disk, leave each file as it was.
TEST_F(FailingWrites, LeaveTheOldFilesWhole)
{
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    BoardPlayer player(*this);
    Press("First Stitches");
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.StitchPattern(25);
    PressBack();
    Press("SystemMessage/confirmBTN");
    ASSERT_TRUE(WaitFor("Lobby"));
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.StitchPattern(10);
    // The board is open with ten stitches more than at the last leave. Whatever the disk holds now
    // must still be there after the failed save.
    const std::map<QString, QByteArray> before = Snapshot(options.dataFolder);

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit usual = limit;
    // Only the soft limit is lowered. An ordinary process could not raise the hard one again, and
    // the usual limit has to come back below.
    limit.rlim_cur = 64;
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, so this has to come before the limit is set.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    PressBack();
    Press("SystemMessage/confirmBTN");
    ASSERT_TRUE(WaitFor("Lobby"));
    const std::map<QString, QByteArray> after = Snapshot(options.dataFolder);
    // The limit goes back before the signal handler does, so that no write meets the low limit
    // with the default action in force.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);
    std::signal(SIGXFSZ, previous);

    EXPECT_GT(console.Count("Cannot write"), 0);
    for (const QString name : {"Meta.json", "Progress.json", "History.json"}) {
        const QString path = "PatternsData/101/" + name;
        EXPECT_EQ(after.at(path), before.at(path)) << path.toStdString();
    }
    for (const auto& [path, bytes] : after) {
        EXPECT_FALSE(path.endsWith(".tmp")) << path.toStdString();
        // A file shorter than 64 bytes fits under the limit and may have been rewritten whole. One
        // cut off by the limit is exactly 64 bytes long, so the comparison has to include that
        // size.
        if (before.contains(path) && bytes.size() >= 64)
            EXPECT_EQ(bytes, before.at(path)) << path.toStdString() << " was cut short";
    }

    // The work is still there, and is saved once the disk has room.
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    const auto count = [](const std::vector<int>& cells) {
        return std::ranges::count_if(cells, [](int color) { return color != kNoColor; });
    };
    // The game was not relaunched, so the 25 saved stitches and the 10 that could not be saved are
    // both still in memory.
    EXPECT_EQ(count(player.Controller().CurrentProgress->pixels), 35);
    PressBack();
    Press("SystemMessage/confirmBTN");
    ASSERT_TRUE(WaitFor("Lobby"));
    // Reads the file itself, to show that this leave stored the 35 and did not just keep them in
    // memory.
    EXPECT_EQ(count(WorkFileWork::LoadFile<ProgressData>(WorkFileWork::PatternFolder(kStrawberry), "Progress")
                        .value()
                        .pixels),
              35);
}

} // namespace
