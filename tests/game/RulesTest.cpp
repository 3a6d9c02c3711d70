/*
 * Replays short scripted games against StitchRules and compares the stitched cells, the percentage
 * and the exact order of the reports with what is expected. Cells turns a picture into colours by
 * cell id, and Table builds a pattern from it, plays moves on it and writes each report down as a
 * word. The rules and the table share one ProgressData, so the tests read the outcome straight
 * from it. Two more tests compare the running tally with a recount and look at what the tutorial
 * leaves open.
 */
#include "game/rules/StitchRules.h"
#include "support/ConsoleCapture.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <sstream>

using namespace Tessaly::Stitch;

namespace {

/// Rows from the top, apart by '/': a digit is a colour and '.' is none.
std::vector<int> Cells(const QString& picture)
{
    // The last row of the picture comes first, because id 0 is the bottom left cell and y grows
    // upward. digitValue gives -1 for '.', which is how an empty cell is stored: "12/.0" becomes
    // -1, 0, 1, 2.
    std::vector<int> cells;
    const QStringList rows = picture.split('/');
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const QChar cell : *row)
            cells.push_back(cell.digitValue());
    }
    return cells;
}

/// The rules on a pattern of four colours, played by a script, with a record of what they said.
class Table : private StitchRules::Listener
{
public:
    explicit Table(const QString& picture)
    {
        const int height = static_cast<int>(picture.count('/')) + 1;
        const std::vector<int> cells = Cells(picture);
        // Rows must be equally long, since the width is only the cell count over the row count:
        // "01/02" has one slash, so two rows, and 4 / 2 = 2 columns.
        const int width = static_cast<int>(cells.size()) / height;
        // Four colours give the ids 0 to 3, whatever the picture uses, so a script can pick a
        // colour that has no cells, and 4 is the first unknown id.
        data = std::make_shared<PatternData>(cells, std::vector<Engine::Color32>(4), width, height);
        progress = std::make_shared<ProgressData>(width, height);
        Reopen();
        // Opening selects colour 0 and may already report something, so the record starts after
        // it.
        said.clear();
    }

    /// Moves apart by ';': "pick C", "tap X Y", "drag X Y...", "clean N", "reopen", or a mode.
    void Play(const QString& script)
    {
        for (const QString& move : script.split(';')) {
            std::istringstream words(move.toStdString());
            std::string verb;
            words >> verb;
            const std::vector<double> numbers(std::istream_iterator<double>(words), {});
            Move(verb, numbers);
        }
    }

    PatternDataPtr data;
    ProgressDataPtr progress;
    // Members are made in this order, so the rules get their listener before said exists. Reports
    // may come only once the constructor's body runs.
    StitchRules rules{*this};
    QStringList said;
    ConsoleCapture console;

private:
    void Move(const std::string& verb, const std::vector<double>& numbers)
    {
        QList<QPointF> points;
        for (std::size_t i = 1; i < numbers.size(); i += 2)
            points.push_back({numbers[i - 1], numbers[i]});
        const int number = numbers.empty() ? 0 : static_cast<int>(numbers.front());
        const std::map<std::string, std::function<void()>> moves = {
            {"pick", [&] { rules.SetCurrentColor(number); }},
            {"tap", [&] { rules.DrawPixel(points.front()); }},
            {"drag", [&] { rules.DragingPixels(points); }},
            {"clean", [&] { rules.UnstichSeveral(number); }},
            {"reopen", [&] { Reopen(); }},
            {"easy", [&] { rules.settings.easyMode = number != 0; }},
            {"shield", [&] { rules.isColorSafe = number != 0; }},
            {"overdraw", [&] { rules.settings.allowOverDraw = number != 0; }},
            {"upward", [&] { rules.settings.doneDownBehaviour = false; }},
            {"cheat", [&] { rules.boosterType = BoosterType::Cheat; }},
            {"bomb",
             [&] {
                 std::tie(rules.boosterType, rules.settings.bombSize) = std::pair(BoosterType::Bombs, number);
             }},
        };
        // A verb that is not in the map makes at() throw, so a misspelt move fails the test
        // instead of being passed over.
        moves.at(verb)();
    }

    void Reopen()
    {
        // Counts the tally afresh from the cells, so earlier mistakes have to be found from the
        // pixels alone. Settings and booster are not set back here.
        rules.Open(data, progress, PatternTally::Count(*data, progress->pixels));
        rules.SetCurrentColor(0);
    }

    void ColorSelected(int colorId) override { said << QString("pick%1").arg(colorId); }
    void ColorDoneChanged(int colorId, bool done) override
    {
        said << QString(done ? "done%1" : "undone%1").arg(colorId);
    }
    void MistakesChanged(bool made) override { said << (made ? "wrong" : "mended"); }
    void Processed(const PixelList& changed, const PixelList& cleared) override
    {
        // The mode is asked for at the time of the report. A bomb that finishes its colour and so
        // ends the bomb mode must still answer true here, or "bomb2" would read "drew2".
        QString word = QString("%1%2").arg(rules.IsBombing() ? "bomb" : "drew").arg(changed.size());
        for (const PixelData& cell : cleared)
            word += QString("-%1").arg(cell.ColorId);
        said << word + (rules.IsComplete() ? "!" : "");
    }
};

struct Game
{
    const char* name;
    const char* pattern;
    const char* script;
    const char* stitched;
    int percent;
    /// "drew2-1!" is an operation that changed two cells, cleared one of colour 1, and left all cells right.
    const char* said;
};

// In the first game the drag covers (0, 0) and (0, 1), all of colour 0, so done0 and pick1 are
// said before the drew2 that closes the operation. In the game with the disc, the bomb at (2, 1)
// reaches 3 + 5 + 3 + 1 = 12 cells from the bottom row up. The mistake at (1, 1) stays, so 11
// change, and 11 right cells of 20 are 55 percent.
const Game kGames[] = {
    {"a clean game moves on from colour to colour", "01/02", "drag .5 .5 .5 1.5; tap 1 1; tap 1.9 .9",
     "01/02", 100, "done0 pick1 drew2 done1 pick2 drew1 done2 pick2 drew1!"},
    {"percents round down", "000", "tap 0 0; tap 1 0; tap 1 0", "00.", 66, "drew1 drew1 drew0"},
    {"a mistake stays until it is cleared", "01",
     "tap 1 0; pick 1; tap 1 0; pick -1; tap 1 0; pick 1; tap 1 0; tap 0 0", "01", 100,
     "wrong drew1 pick1 drew0 pick-1 mended drew1-0 pick1 done1 pick0 drew1 done0 pick0 drew1!"},
    {"a right cell can be cleared but not stitched over", "01", "tap 0 0; tap 0 0; pick -1; tap 0 0", "..", 0,
     "done0 pick1 drew1 drew0 pick-1 undone0 drew1-0"},
    {"over-draw clears", "001", "overdraw 1; tap 0 0; pick 1; tap 0 0", "...", 0, "drew1 pick1 drew1-0"},
    {"easy mode refuses wrong stitches but not clears", "011", "tap 1 0; easy 1; tap 2 0; pick -1; tap 1 0",
     "...", 0, "wrong drew1 drew0 pick-1 mended drew1-0"},
    {"a shield refuses wrong stitches", "001", "shield 1; drag .5 .5 1.5 .5 2.5 .5", "00.", 66,
     "done0 pick1 drew2"},
    {"the search goes down after the last colour", "012", "pick 2; tap 2 0", "..2", 33,
     "pick2 done2 pick1 drew1"},
    {"or up from the first", "012", "upward; pick 2; tap 2 0", "..2", 33, "pick2 done2 pick0 drew1"},
    {"a colour with no cells is done and an unknown one is ignored", "02", "pick 1; pick 3; pick 4; pick -2",
     "..", 0, "pick2 pick2"},
    {"nothing wraps around an edge", "000/000",
     "drag 3.2 .5 -.5 1.5 .5 2.5; tap -1 1; tap 3 0; tap -.5 0; tap -1 -1", ".../...", 0, "drew0"},
    {"a cell without a stitch takes none", "0.", "tap 1 0; drag 1.5 .5; tap 0 0", "0.", 100,
     "drew0 done0 pick0 drew1!"},
    {"a stroke past a corner takes only its own colour", "0011", "drag 0 0 2 0 3.4 .4", "0..0", 25,
     "wrong drew2"},
    {"a stroke takes a cell once", "001", "overdraw 1; drag 2.5 .5 2.6 .5; drag 2.4 .5", "..0", 0,
     "wrong drew1 drew0"},
    {"the cleaner takes the oldest mistakes", "01111", "tap 3 0; tap 1 0; tap 4 0; clean 2", "....0", 0,
     "wrong drew1 wrong drew1 wrong drew1 mended mended drew2-0-0"},
    {"mistakes and colours outlast a restart", "0112",
     "tap 1 0; tap 0 0; reopen; clean 9; drag 1.5 .5 2.5 .5; tap 3 0", "0112", 100,
     "wrong drew1 done0 pick1 drew1 pick1 mended drew1-0 done1 pick2 drew2 done2 pick2 drew1!"},
    {"a bomb stitches a disc and leaves mistakes", "01110/01110/01110/01110",
     "tap 1 1; bomb 4; tap 1 1; tap 2 1", "..1../.111./00110/.111.", 55, "wrong drew1 bomb11"},
    {"a bomb that ends the bomb mode is still a bomb", "0011", "pick 1; bomb 2; tap 3 0; tap 0 0", "0.11", 75,
     "pick1 done1 pick0 bomb2 drew1"},
    {"moving up a colour keeps the bomb mode", "0111", "bomb 2; tap 0 0; tap 3 0", "0111", 100,
     "done0 pick1 bomb2 done1 pick1 bomb2!"},
    {"a cleaner in bomb mode is no bomb", "01", "tap 1 0; bomb 2; clean 1", "..", 0,
     "wrong drew1 mended drew1-0"},
    {"the cheat leaves one cell", "12/.0", "cheat; tap 1 1", "12/..", 66, "done1 done2 drew2"},
};

TEST(StitchRules, ReplayWholeGames)
{
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        Table table(game.pattern);
        table.Play(game.script);
        EXPECT_EQ(table.progress->pixels, Cells(game.stitched));
        EXPECT_EQ(table.progress->percents, game.percent);
        EXPECT_EQ(table.said.join(' ').toStdString(), game.said);
    }
}

TEST(StitchRules, KeepTheTallyThatARecountGives)
{
    Table table("012.0/11220/0.012/22101");
    QRandomGenerator random(1);
    const QStringList moves = {"pick %1", "tap %1 %2",   "tap %2 %1", "drag %1 %2 %2.5 %1.5",
                               "easy %1", "overdraw %1", "bomb %1",   "clean %1"};
    for (int turn = 0; turn < 5000; ++turn) {
        QString move = moves[random.bounded(static_cast<int>(moves.size()))];
        // On this board of 5 by 4, %1 runs from -1 to 4 and %2 from 0 to 4, so some moves fall off
        // an edge. As a colour, -1 clears.
        table.Play(move.replace("%1", QString::number(random.bounded(-1, 5)))
                       .replace("%2", QString::number(random.bounded(5))));

        const PatternTally& kept = table.rules.Tally();
        const PatternTally counted = PatternTally::Count(*table.data, table.progress->pixels);
        ASSERT_EQ(kept.correctPixels, counted.correctPixels);
        // Order is left out: the kept list knows which mistake came first, which the cleaner
        // relies on, while a recount sees only the pixels.
        ASSERT_THAT(kept.wrongPixelsPositions,
                    testing::UnorderedElementsAreArray(counted.wrongPixelsPositions));
        ASSERT_TRUE(std::ranges::equal(kept.colorsStates, counted.colorsStates, {}, &ColorState::CurrentDrawn,
                                       &ColorState::CurrentDrawn));
    }
}

TEST(StitchRules, TheTutorialLeavesTheFirst61CellsOfItsArea)
{
    Table table(QString(30, '0').append('/').repeated(25).chopped(1));
    table.rules.AutoStitchOnTutorial();
    EXPECT_EQ(std::ranges::count(table.progress->pixels, kNoColor), 61);
    // The area starts at (16, 11) and is nine cells wide: six full rows make 54, and seven cells
    // of row 17 make 61. So (22, 17) is the last one left open and (23, 17) is already stitched.
    EXPECT_EQ(table.progress->Map(16, 11), kNoColor);
    EXPECT_EQ(table.progress->Map(24, 16), kNoColor);
    EXPECT_EQ(table.progress->Map(22, 17), kNoColor);
    EXPECT_EQ(table.progress->Map(23, 17), 0);
}

} // namespace
