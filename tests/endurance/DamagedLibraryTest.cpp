/*
 * Damages the stored library of a player, imported pictures above all, and checks after a relaunch
 * that the work is found again, rebuilt, or set aside with a report. Play creates work on one
 * catalogue pattern and two imports and keeps the resulting files in played; the cases then write
 * them back through Restore with their own changes, relaunch and compare. In those changes a null
 * stands for a missing file. The last tests break the disk instead, through BrokenDisk, whose
 * effect lasts as long as the object lives. Restore wipes the whole data folder, so it belongs
 * before a launch and not during a session.
 */
#include "backend/account/UserManager.h"
#include "engine/core/Files.h"
#include "engine/time/Time.h"
#include "framework/windows/PopUpManager.h"
#include "game/builder/PatternTexture.h"
#include "game/records/WorkFileWork.h"
#include "lobby/library/MenuController.h"
#include "support/BoardPlayer.h"
#include "support/FolderSnapshot.h"
#include "support/OnlineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using Tessaly::Stitch::UI::MenuController;
using testing::ElementsAre;

constexpr int kStrawberry = 101;
constexpr int kDuckling = 102;
// Imports are expected to be numbered upwards from here in the order they are made. Some tests
// also spell 100000 out in JSON texts, messages and a folder name, which have to change along with
// it.
constexpr int kFirstImport = 100000;
constexpr int kSecondImport = 100001;
constexpr int kThirdImport = 100002;
// The board has 12 by 12, or 144, cells, so 25 stitches leave an import under way and not
// finished.
constexpr int kPhotoSide = 12;
constexpr int kStitched = 25;
// This and the next text are fragments sought in the console lines, so rewording the game's
// messages breaks the counts that rest on them.
constexpr const char* kCannotSave = "Your work cannot be saved";
constexpr const char* kPictureLost = "its picture is lost";

Engine::TexturePtr Photo()
{
    QImage image(kPhotoSide, kPhotoSide, QImage::Format_RGBA8888);
    for (int y = 0; y < kPhotoSide; ++y) {
        // Columns 0 to 5 are red and 6 to 11 blue. The two colours match the amount of 2 that the
        // imports ask for, and the red corner is what the test of stale pictures looks at.
        for (int x = 0; x < kPhotoSide; ++x)
            image.setPixelColor(x, y, x < kPhotoSide / 2 ? QColor(200, 30, 30) : QColor(30, 30, 200));
    }
    return Engine::Texture::FromImage(image);
}

int Count(const std::vector<int>& cells)
{
    return static_cast<int>(std::ranges::count_if(cells, [](int color) { return color != kNoColor; }));
}

/// A returning player with work on a catalogue pattern and on the second of two imported pictures.
class DamagedLibrary : public OnlineTest
{
protected:
    // Looked up on each call and not stored, so that no test holds on to a controller across a
    // relaunch.
    static MenuController& Menu() { return *MenuController::instance; }

    void Play()
    {
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        // The order decides the ids: the import without stitches becomes 100000 and the one with
        // 25 becomes 100001. The first is the one that a later test gives up for lost.
        ASSERT_NO_FATAL_FAILURE(Import(0));
        ASSERT_NO_FATAL_FAILURE(Import(kStitched));
        Press("First Stitches");
        Press(QString("InsideAlbum/pattern%1").arg(kStrawberry));
        ASSERT_TRUE(WaitFor("GamePlay"));
        player.StitchPattern(kStitched);
        ASSERT_NO_FATAL_FAILURE(Leave());
        Press("InsideAlbum/backButton");
        // Read while the game still runs; the device id test compares it with the player that a
        // later launch logs in.
        userId = UserManager::Info().userId;
        Quit();
        // Taken after the quit, so that it includes whatever is written on the way out.
        played = Snapshot(options.dataFolder);
    }

    /// Imports the photo, stitches that many cells of it and goes back to the lobby.
    void Import(int cells)
    {
        // Creating the pattern also opens its board, so the wait for GamePlay follows without any
        // button being pressed.
        Menu().CreateCustomPattern({kPhotoSide, kPhotoSide}, 2, Photo());
        ASSERT_TRUE(WaitFor("GamePlay"));
        player.StitchPattern(cells);
        ASSERT_NO_FATAL_FAILURE(Leave());
    }

    void Leave()
    {
        PressBack();
        Press("SystemMessage/confirmBTN");
        ASSERT_TRUE(WaitFor("Lobby"));
    }

    /// Opens a pattern and answers how many of its cells are stitched, or -1 when it does not open.
    int OpenAndCount(int patternId)
    {
        // Stays empty until the callback has run, which tells an answer of false from no answer
        // yet.
        std::optional<bool> opened;
        Menu().OpenGame(patternId, [&](bool answer) { opened = answer; });
        // The order of the tests matters: the value may be read only once it is there, and the
        // board is awaited only after a yes.
        if (!AdvanceUntil([&] { return opened.has_value(); }) || !*opened || !WaitFor("GamePlay"))
            return -1;
        return Count(Menu().CurrentProgress->pixels);
    }

    /// The two imports are listed, once each, and the second opens with all its stitches.
    void ExpectBothImportsListedAndTheSecondWhole()
    {
        const Album* album = Menu().GetAlbumById(MenuController::kCustomAlbumId);
        ASSERT_TRUE(album);
        // ElementsAre also fixes the order and the length, so an import listed twice fails as
        // surely as one left out.
        EXPECT_THAT(album->PatternsId, ElementsAre(kFirstImport, kSecondImport));
        EXPECT_EQ(Menu().GetImportedPatterns().size(), 2);
        // This leaves the board of the second import open, so a caller that goes on has to call
        // Leave first.
        EXPECT_EQ(OpenAndCount(kSecondImport), kStitched);
    }

    /// The files as they were played, with some of them replaced: null removes one.
    void Restore(const std::map<QString, std::optional<QByteArray>>& changes = {}) const
    {
        // Starts from an empty folder, so copies set aside and imports made by the case before
        // cannot help or disturb this one.
        QDir(options.dataFolder).removeRecursively();
        for (const auto& [path, bytes] : played) {
            // A changed path is skipped here even when its value is null; as the second loop does
            // not write nulls, that file stays missing.
            if (!changes.contains(path))
                ASSERT_TRUE(Engine::Files::Write(options.dataFolder + '/' + path, bytes));
        }
        for (const auto& [path, bytes] : changes) {
            if (bytes)
                ASSERT_TRUE(Engine::Files::Write(options.dataFolder + '/' + path, *bytes));
        }
    }

    std::optional<QByteArray> Stored(const QString& path) const
    {
        return Engine::Files::Read(options.dataFolder + '/' + path);
    }

    // The wildcard takes any number after the word, so Meta.json finds Meta.json.damaged-1 as well
    // as later copies.
    bool HasSetAside(const QString& folder, const QString& name) const
    {
        return !QDir(options.dataFolder + '/' + folder)
                    .entryList({name + ".damaged*"}, QDir::Files)
                    .isEmpty();
    }

    BoardPlayer player{*this};
    // File contents by path relative to the data folder. It is the base of each Restore and the
    // yardstick for what must come back unchanged.
    std::map<QString, QByteArray> played;
    QString userId;
};

TEST_F(DamagedLibrary, ALostListOfImportsIsFoundAgainInTheFolders)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    // The last two texts are well formed and name a real album, so nothing in them looks damaged;
    // only a comparison with the folders on disk shows that imports are left out.
    const std::vector<std::pair<const char*, std::optional<QByteArray>>> damages{
        {"missing", std::nullopt},
        {"cut short", played.at("PatternsData/CustomPatterns.json").left(9)},
        {"of the wrong shape", R"({"asd":"sdf"})"},
        {"without the second", R"({"Id":1000,"PatternsId":[100000],"Name":"Custom"})"},
        {"empty", R"({"Id":1000,"PatternsId":[],"Name":"Custom"})"},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        ASSERT_NO_FATAL_FAILURE(Restore({{"PatternsData/CustomPatterns.json", bytes}}));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);

        ASSERT_NO_FATAL_FAILURE(ExpectBothImportsListedAndTheSecondWhole());
        ASSERT_NO_FATAL_FAILURE(Leave());
        // The next import adds to the whole list.
        ASSERT_NO_FATAL_FAILURE(Import(0));
        Quit();
        const std::optional<Album> stored =
            Engine::FromJsonText<Album>(Stored("PatternsData/CustomPatterns.json").value_or(""));
        ASSERT_TRUE(stored);
        // The new import must get 100002. Numbering that trusted the damaged list could give out
        // 100000 or 100001 again and write over existing work.
        EXPECT_THAT(stored->PatternsId, ElementsAre(kFirstImport, kSecondImport, kThirdImport));
    }
}

TEST_F(DamagedLibrary, AnImportWhoseMetaLostItsMarkIsStillListed)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const QString meta = WorkFileWork::PatternFolder(kSecondImport) + "Meta.json";
    PatternMeta unmarked = *Engine::FromJsonText<PatternMeta>(played.at(meta));
    // With the mark off and the list missing, neither of the two says any longer that this folder
    // holds an import.
    unmarked.IsCustom = false;
    ASSERT_NO_FATAL_FAILURE(Restore(
        {{meta, Engine::ToJson(unmarked).Dump()}, {"PatternsData/CustomPatterns.json", std::nullopt}}));
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    Advance(2);

    ASSERT_NO_FATAL_FAILURE(ExpectBothImportsListedAndTheSecondWhole());
}

TEST_F(DamagedLibrary, AMetaThatIsNotItsPatternsIsSetAsideAndMadeAgain)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    // For a catalogue pattern the backend has the meta; an imported one is made again from its cells.
    for (const int id : {kStrawberry, kSecondImport}) {
        const QString folder = WorkFileWork::PatternFolder(id);
        const PatternMeta whole = *Engine::FromJsonText<PatternMeta>(played.at(folder + "Meta.json"));
        // The metas parse but cannot be used as they are: no id, a foreign id, no sizes, or 60000
        // by 60000, which is 3,600,000,000 cells and more than a 32-bit int can count.
        const std::vector<std::pair<const char*, QByteArray>> damages{
            {"without fields", "{}"},
            {"of another pattern", R"({"PatternId":7,"Width":12,"Height":12,"ColorsAmount":2})"},
            {"without sizes", QString(R"({"PatternId":%1,"patternState":1})").arg(id).toUtf8()},
            {"larger than any board",
             QString(R"({"PatternId":%1,"Width":60000,"Height":60000,"patternState":1})").arg(id).toUtf8()},
        };
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(QString("%1 %2").arg(id).arg(damage).toStdString());
            ASSERT_NO_FATAL_FAILURE(Restore({{folder + "Meta.json", bytes}}));
            ASSERT_NO_FATAL_FAILURE(Relaunch());
            // A replacement may arrive some time after the launch, so this waits for a meta with
            // the right id and a width and does not stop at one that is merely present.
            ASSERT_TRUE(AdvanceUntil([&] {
                const PatternMetaPtr meta = Menu().GetPatternMeta(id);
                return meta && meta->PatternId == id && meta->Width > 0;
            }));

            const PatternMeta meta = *Menu().GetPatternMeta(id);
            EXPECT_EQ(meta.Width, whole.Width);
            EXPECT_EQ(meta.Height, whole.Height);
            EXPECT_EQ(meta.IsCustom, whole.IsCustom);
            // The empty object carries no state, so for that case the state cannot have come from
            // the damaged file.
            EXPECT_EQ(meta.PatternState, PatternStates::InProgress);
            EXPECT_TRUE(HasSetAside(folder, "Meta.json"));
            EXPECT_EQ(OpenAndCount(id), kStitched);
            ASSERT_NO_FATAL_FAILURE(Leave());
            Quit();
            // A meta saved under the id it claims would create one of these folders: 0 for a
            // missing id, 7 for the foreign one.
            for (const char* stray : {"PatternsData/0", "PatternsData/7"})
                EXPECT_FALSE(QFileInfo::exists(options.dataFolder + '/' + stray)) << stray;
            EXPECT_EQ(Engine::FromJsonText<PatternMeta>(Stored(folder + "Meta.json").value_or(""))->PatternId,
                      id);
        }
    }
}

TEST_F(DamagedLibrary, AMetaWhoseSizesAreNotItsCellsTakesThemFromTheCells)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    // The history would be sized by the meta, and the replay lost.
    for (const auto& [id, width, height] :
         {std::tuple(kStrawberry, 1, 2), std::tuple(kSecondImport, 6, 24)}) {
        SCOPED_TRACE(id);
        const QString folder = WorkFileWork::PatternFolder(id);
        const PatternMeta whole = *Engine::FromJsonText<PatternMeta>(played.at(folder + "Meta.json"));
        PatternMeta damaged = whole;
        // The import gets 6 by 24, which is 144 cells just like its true 12 by 12, so comparing
        // the number of cells alone would not notice. The catalogue pattern gets 1 by 2, where the
        // number differs too.
        damaged.Width = width;
        damaged.Height = height;
        ASSERT_NO_FATAL_FAILURE(Restore({{folder + "Meta.json", Engine::ToJson(damaged).Dump()}}));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);

        EXPECT_EQ(OpenAndCount(id), kStitched);
        ASSERT_NO_FATAL_FAILURE(Leave());
        Quit();
        const std::optional<PatternMeta> stored =
            Engine::FromJsonText<PatternMeta>(Stored(folder + "Meta.json").value_or(""));
        ASSERT_TRUE(stored);
        EXPECT_EQ(std::pair(stored->Width, stored->Height), std::pair(whole.Width, whole.Height));
        // Byte for byte the same, so the order of the stitches survived and was not started again
        // for a board of the wrong size.
        EXPECT_EQ(Stored(folder + "History.json"), played.at(folder + "History.json"));
        EXPECT_FALSE(HasSetAside(folder, "History.json"));
    }
}

TEST_F(DamagedLibrary, AnImportWithoutItsPictureIsDrawnAgainFromItsCells)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    struct Case
    {
        int patternId;
        std::vector<const char*> lost;
        /// The stitches that it opens with; -1 when it cannot open.
        int opensWith;
    };
    const std::vector<Case> cases{
        {kSecondImport, {"Preview.jpg"}, kStitched},
        // One copy of the cells is enough.
        {kSecondImport, {"Preview.jpg", "Data.json"}, kStitched},
        {kSecondImport, {"Preview.jpg", "Data.copy.json"}, kStitched},
    };
    for (const auto& [id, lost, opensWith] : cases) {
        SCOPED_TRACE(lost.size());
        const QString folder = WorkFileWork::PatternFolder(id);
        std::map<QString, std::optional<QByteArray>> changes;
        // A null entry makes Restore leave the file out.
        for (const char* name : lost)
            changes[folder + name] = std::nullopt;
        ASSERT_NO_FATAL_FAILURE(Restore(changes));
        // Taken before the relaunch, because the missing picture may be reported during the launch
        // as well as on opening.
        const qsizetype linesBefore = console.Lines().size();
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);

        EXPECT_EQ(Menu().GetImportedPatterns().size(), 2);
        EXPECT_TRUE(console.Lines().mid(linesBefore).filter("picture of the imported pattern").size() > 0);
        EXPECT_EQ(OpenAndCount(id), opensWith);
        EXPECT_EQ(console.Lines().mid(linesBefore).filter(kPictureLost).size(), opensWith < 0 ? 1 : 0);
        if (opensWith >= 0) {
            ASSERT_NO_FATAL_FAILURE(Leave());
            // Decoding shows that a usable picture was written and not just a file of that name; a
            // missing file gives empty bytes and so a null image.
            EXPECT_FALSE(QImage::fromData(Stored(folder + "Preview.jpg").value_or("")).isNull());
        }
        EXPECT_FALSE(PopUpManager::IsShowing());
        Quit();
    }
}

TEST_F(DamagedLibrary, AnImportThatCanNeverOpenIsSetAsideWholeAndNoLongerListed)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const QString folder = WorkFileWork::PatternFolder(kFirstImport);
    // The whole folder is expected to be moved to this name beside the other pattern folders.
    const QString setAside = options.dataFolder + "/PatternsData/100000.damaged-1";
    const std::map<QString, std::optional<QByteArray>> withoutCells{
        {folder + "Data.json", std::nullopt}, {folder + "Data.copy.json", std::nullopt}};
    // The console count runs over the whole test, so the expected number grows with each call of
    // the lambda: 1 in the first block, 2 in the second.
    int told = 0;
    const auto expectSetAside = [&](const QStringList& kept) {
        EXPECT_EQ(Menu().GetImportedPatterns().size(), 1);
        EXPECT_EQ(Menu().GetPatternMeta(kFirstImport), nullptr);
        // QDir sorts by name unless told otherwise, so the expected names have to be passed in
        // alphabetical order.
        EXPECT_EQ(QDir(setAside).entryList(QDir::Files), kept);
        EXPECT_EQ(console.Count("The imported pattern 100000 has neither its picture nor its cells"), ++told);
        EXPECT_FALSE(PopUpManager::IsShowing());
        Quit();
        const std::optional<Album> stored =
            Engine::FromJsonText<Album>(Stored("PatternsData/CustomPatterns.json").value_or(""));
        ASSERT_TRUE(stored);
        EXPECT_THAT(stored->PatternsId, ElementsAre(kSecondImport));
    };
    {
        SCOPED_TRACE("killed between its meta and its picture");
        std::map<QString, std::optional<QByteArray>> changes = withoutCells;
        changes[folder + "Preview.jpg"] = std::nullopt;
        ASSERT_NO_FATAL_FAILURE(Restore(changes));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        ASSERT_NO_FATAL_FAILURE(expectSetAside({"Meta.json", "Progress.json"}));
        // The files are moved as they were, so the meta in the folder set aside still has its
        // played bytes.
        EXPECT_EQ(Engine::Files::Read(setAside + "/Meta.json"), played.at(folder + "Meta.json"));
    }
    {
        SCOPED_TRACE("with a damaged picture");
        QDir(setAside).removeRecursively();
        std::map<QString, std::optional<QByteArray>> changes = withoutCells;
        // The file exists but cannot be decoded, so this launch still lists the import, and the
        // damage shows when it is opened.
        changes[folder + "Preview.jpg"] = "not a picture";
        ASSERT_NO_FATAL_FAILURE(Restore(changes));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        // It says why it does not open, and keeps what is left of the picture.
        const qsizetype linesBefore = console.Lines().size();
        EXPECT_EQ(OpenAndCount(kFirstImport), -1);
        EXPECT_EQ(console.Lines().mid(linesBefore).filter(kPictureLost).size(), 1);
        // Has to be looked up before the relaunch, which moves the folder and this copy with it.
        const QStringList kept =
            Engine::Files::SetAsideCopies(options.dataFolder + '/' + folder + "Preview.jpg");
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(Engine::Files::Read(kept.first()), "not a picture");
        Quit();

        // The attempt to open set the bad picture aside, so from this launch on the import has
        // neither picture nor cells and gets the same treatment as in the first block.
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        ASSERT_NO_FATAL_FAILURE(expectSetAside({"Meta.json", "Preview.jpg.damaged-1", "Progress.json"}));
    }
}

TEST_F(DamagedLibrary, AnImportsDamagedCellsAreTakenFromTheirCopyOrElseMadeAgainAndToldOf)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const QString folder = WorkFileWork::PatternFolder(kSecondImport);
    const QByteArray cells = played.at(folder + "Data.json");
    // The cases below rest on this: when one copy is damaged, the other must be able to stand in
    // for it exactly.
    ASSERT_EQ(played.at(folder + "Data.copy.json"), cells);
    constexpr const char* kMadeAgain = "made again from its picture";
    struct Case
    {
        const char* name;
        std::map<QString, std::optional<QByteArray>> changes;
        bool fromThePicture;
    };
    // The third text parses but contradicts itself, with 3 by 3 sizes and a single pixel. Only the
    // last case spoils both copies, so it alone has to fall back on the picture.
    const std::vector<Case> cases{
        {"cut short", {{folder + "Data.json", cells.left(cells.size() / 2)}}, false},
        {"missing", {{folder + "Data.json", std::nullopt}}, false},
        {"of another size",
         {{folder + "Data.json", R"({"Palette":[],"Width":3,"Height":3,"Pixels":[0]})"}},
         false},
        {"its copy damaged", {{folder + "Data.copy.json", cells.left(10)}}, false},
        {"both damaged",
         {{folder + "Data.json", cells.left(10)}, {folder + "Data.copy.json", std::nullopt}},
         true},
    };
    for (const auto& [name, changes, fromThePicture] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Restore(changes));
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);
        // Taken after the launch, so the message about cells made again is counted only when
        // opening the pattern prints it.
        const qsizetype linesBefore = console.Lines().size();

        EXPECT_EQ(OpenAndCount(kSecondImport), kStitched);
        EXPECT_EQ(console.Lines().mid(linesBefore).filter(kMadeAgain).size(), fromThePicture ? 1 : 0);
        ASSERT_NO_FATAL_FAILURE(Leave());
        Quit();
        // Both copies are whole again, and the same.
        EXPECT_EQ(Stored(folder + "Data.copy.json"), Stored(folder + "Data.json"));
        // A JPEG does not keep colours exactly, so cells made again from it need not match the old
        // bytes. Cells taken from a copy must.
        if (!fromThePicture)
            EXPECT_EQ(Stored(folder + "Data.json"), cells);
    }
}

TEST_F(DamagedLibrary, AnImportsPictureNeverGrowsStaleAndACataloguePictureDoes)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(Restore());
    const QString imported =
        options.dataFolder + '/' + WorkFileWork::PatternFolder(kSecondImport) + "Preview.jpg";
    const QString catalogue =
        options.dataFolder + '/' + WorkFileWork::PatternFolder(kStrawberry) + "Preview.jpg";
    // 3001 hours are a little over 125 days. Both files get this same age, so any difference in
    // how they are treated comes from the kind of pattern.
    const QDateTime aged = Engine::Time::UtcNow().addSecs(-3001 * 3600);
    for (const QString& path : {imported, catalogue}) {
        QFile file(path);
        // QFile can set a time only on an open file. ReadWrite keeps the content, and ExistingOnly
        // makes a wrong path fail here instead of creating an empty picture.
        ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::ExistingOnly)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(aged, QFile::FileModificationTime));
    }
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    Advance(2);

    // The texture may be handed out before its image is loaded, so the pixel is polled below and
    // not read at once.
    const Engine::TexturePtr picture =
        PatternTexture::Instance->GetPreview(Menu().GetPatternMeta(kSecondImport), false);
    ASSERT_TRUE(picture);
    // The photo's left half is red.
    EXPECT_TRUE(AdvanceUntil([&] { return picture->Image().pixelColor(0, 0).red() > 150; }));
    EXPECT_EQ(picture->Image().pixelColor(0, 0).alpha(), 255);
    // An unchanged time shows that the imported picture was neither fetched nor written again.
    EXPECT_EQ(QFileInfo(imported).lastModified(), aged);

    // The returned texture does not matter here; asking for it is what makes the game look at the
    // age of the file.
    PatternTexture::Instance->GetPreview(Menu().GetPatternMeta(kStrawberry), false);
    EXPECT_TRUE(AdvanceUntil([&] { return QFileInfo(catalogue).lastModified() > aged; }));
}

TEST_F(DamagedLibrary, TheDeviceIdIsReadFromItsCopyAndMadeAnewOnlyWithoutBoth)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    const QByteArray garbage = "\x7f\x01 not an id";
    QByteArray changed = played.at("device-id");
    // Swaps the first character for another letter, so the id keeps its length but differs: one
    // that starts with 'a' now starts with 'b', and any other starts with 'a'.
    changed[0] = changed[0] == 'a' ? 'b' : 'a';
    struct Case
    {
        const char* name;
        std::map<QString, std::optional<QByteArray>> changes;
        bool samePlayer;
        /// What is kept aside of the copy rather than written over.
        std::optional<QByteArray> copyKept;
    };
    // A damaged or missing id is replaced from the copy and the player stays the same. An id with
    // one character changed still looks like an id, so it is used and means another player; the
    // old copy is then kept aside, being the last trace of the former one.
    const std::vector<Case> cases{
        {"damaged", {{"device-id", garbage}}, true},
        {"cut short", {{"device-id", played.at("device-id").left(10)}}, true},
        {"missing", {{"device-id", std::nullopt}}, true},
        {"its copy damaged", {{"device-id.copy", garbage}}, true},
        {"both damaged", {{"device-id", garbage}, {"device-id.copy", garbage}}, false, garbage},
        {"a sign changed", {{"device-id", changed}}, false, played.at("device-id")},
    };
    for (const auto& [name, changes, samePlayer, copyKept] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Restore(changes));
        // The id is read during the launch, so the mark has to be set before it for the report to
        // be found.
        const qsizetype linesBefore = console.Lines().size();
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Advance(2);

        EXPECT_EQ(UserManager::Info().userId == userId, samePlayer);
        EXPECT_FALSE(console.Lines().mid(linesBefore).filter("device-id").isEmpty()) << "Not reported";
        Quit();
        // Both copies hold the id that is in use.
        EXPECT_EQ(Stored("device-id"), Stored("device-id.copy"));
        // Besides the login, the id on disk must agree: the played one for the same player, a
        // different one otherwise.
        EXPECT_EQ(Stored("device-id") == played.at("device-id"), samePlayer);
        const QStringList kept = Engine::Files::SetAsideCopies(options.dataFolder + "/device-id.copy");
        // A null on both sides is the case where nothing was to be kept; otherwise the newest copy
        // must hold exactly the bytes that were replaced.
        EXPECT_EQ(kept.isEmpty() ? std::nullopt : Engine::Files::Read(kept.last()), copyKept);
    }
}

/// Makes the disk refuse writes, as a full disk or a folder that cannot be written does, while it lives.
class BrokenDisk
{
public:
    // Full makes writes fail for the whole process once a file would pass 64 bytes. Blocked
    // affects just the three records of one pattern, so other patterns can still be saved.
    enum class Kind { Full, Blocked };

    // The folder is used only for Blocked, which is why a test may pass an empty one with Full.
    BrokenDisk(Kind kind, const QString& patternFolder) : _kind(kind), _folder(patternFolder)
    {
        if (kind == Kind::Full) {
            getrlimit(RLIMIT_FSIZE, &_usual);
            rlimit limit = _usual;
            limit.rlim_cur = 64;
            // Ignored before the limit is lowered, since SIGXFSZ would otherwise end the test
            // process at the first long write.
            _previous = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        } else {
            // A folder where the file's replacement goes: no permission stops the root user.
            for (const char* name : {"Meta", "History", "Progress"})
                QDir().mkpath(_folder + '/' + name + ".json.tmp");
        }
    }
    // A copy would undo the damage a second time, and as soon as the first of the two is
    // destroyed.
    BrokenDisk(const BrokenDisk&) = delete;
    BrokenDisk& operator=(const BrokenDisk&) = delete;

    ~BrokenDisk()
    {
        if (_kind == Kind::Full) {
            // The reverse of the constructor's order: the limit is lifted while the signal is
            // still ignored, and then the old handler returns.
            setrlimit(RLIMIT_FSIZE, &_usual);
            std::signal(SIGXFSZ, _previous);
        } else {
            for (const char* name : {"Meta", "History", "Progress"})
                QDir(_folder + '/' + name + ".json.tmp").removeRecursively();
        }
    }

private:
    Kind _kind;
    QString _folder;
    // Set only for Full, and given back by the destructor together with the previous handler.
    rlimit _usual{};
    void (*_previous)(int) = nullptr;
};

TEST_F(DamagedLibrary, WorkThatCannotBeSavedIsKeptToldOfOnceAndSavedWhenTheDiskIsBack)
{
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    Press("First Stitches");
    Press(QString("InsideAlbum/pattern%1").arg(kStrawberry));
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.StitchPattern(kStitched);
    ASSERT_NO_FATAL_FAILURE(Leave());
    Quit();
    // This test plays a shorter session of its own without imports, so it fills played itself for
    // Restore to use.
    played = Snapshot(options.dataFolder);
    const QString folder = options.dataFolder + '/' + WorkFileWork::PatternFolder(kStrawberry);

    // What happens once the disk is back: quit at once, pause the game, or work on another
    // pattern. The last two must save the pending work before any quit.
    enum class Then { Quit, Pause, SaveAnother };
    struct Case
    {
        BrokenDisk::Kind kind;
        Then then;
    };
    const std::vector<Case> cases{{BrokenDisk::Kind::Full, Then::Quit},
                                  {BrokenDisk::Kind::Blocked, Then::Quit},
                                  {BrokenDisk::Kind::Full, Then::Pause},
                                  {BrokenDisk::Kind::Blocked, Then::SaveAnother}};
    for (const auto& [kind, then] : cases) {
        // Tens give the kind and units the follow-up, so 12 means a blocked disk and then another
        // pattern saved.
        SCOPED_TRACE(static_cast<int>(kind) * 10 + static_cast<int>(then));
        ASSERT_NO_FATAL_FAILURE(Restore());
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        Press("First Stitches");
        Press(QString("InsideAlbum/pattern%1").arg(kStrawberry));
        ASSERT_TRUE(WaitFor("GamePlay"));
        player.StitchPattern(10);
        const qsizetype linesBefore = console.Lines().size();
        {
            // The block sets the lifetime: the disk is broken for both leaves below and works
            // again at the closing brace.
            const BrokenDisk broken(kind, folder);
            ASSERT_NO_FATAL_FAILURE(Leave());
            // A second failing save in a row says nothing more.
            EXPECT_EQ(OpenAndCount(kStrawberry), kStitched + 10);
            // The reopened board had 35 stitches, which the disk never took, so they came from
            // memory. These five bring the work to 40, the kStitched + 15 expected below.
            player.StitchPattern(5);
            ASSERT_NO_FATAL_FAILURE(Leave());
        }
        // Two saves failed in the block, yet the player is to be told once.
        EXPECT_EQ(console.Lines().mid(linesBefore).filter(kCannotSave).size(), 1);

        if (then == Then::Pause) {
            PauseFor(5);
        } else if (then == Then::SaveAnother) {
            // The other pattern's work gives the game an occasion to save, and the pending work of
            // the first one must go to disk along with it.
            Press(QString("InsideAlbum/pattern%1").arg(kDuckling));
            ASSERT_TRUE(WaitFor("GamePlay"));
            player.StitchPattern(20);
            Advance(0.5);
        }
        if (then != Then::Quit) {
            const std::optional<ProgressData> saved =
                WorkFileWork::LoadFile<ProgressData>(WorkFileWork::PatternFolder(kStrawberry), "Progress");
            // Read while the game still runs; -1 stands for a file that cannot be loaded, so that
            // it does not pass for an empty board.
            EXPECT_EQ(saved ? Count(saved->pixels) : -1, kStitched + 15) << "Not saved before quitting";
        }
        Quit();
        const std::optional<ProgressData> saved =
            Engine::FromJsonText<ProgressData>(Engine::Files::Read(folder + "/Progress.json").value_or(""));
        // After the quit the same 40 are expected whichever way the case went, so quitting must
        // neither lose them nor write an older state over them.
        EXPECT_EQ(saved ? Count(saved->pixels) : -1, kStitched + 15);
    }
}

TEST_F(DamagedLibrary, AnImportThatTheFullDiskCannotTakeIsNotMadeAndOneIsOnceItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(Restore());
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    Advance(2);
    std::optional<MenuController::ImportEnd> end;
    bool charged = false;
    // Plays a shop that agrees at once: it notes that it was asked and calls the first callback,
    // which lets the import go on.
    const auto charge = [&](const std::function<void()>& paid, const std::function<void()>&) {
        charged = true;
        paid();
    };
    {
        // No folder is needed, as the Full kind works through the limit of the process.
        const BrokenDisk broken(BrokenDisk::Kind::Full, {});
        Menu().CreateCustomPattern({kPhotoSide, kPhotoSide}, 2, Photo(), charge,
                                   [&](MenuController::ImportEnd answer) { end = answer; });
        ASSERT_TRUE(AdvanceUntil([&] { return end.has_value(); }));
    }
    EXPECT_EQ(end, MenuController::ImportEnd::NoRoom);
    // The payment step must not have been reached, so a player whose disk is full is not charged
    // for an import that cannot be stored.
    EXPECT_FALSE(charged);
    // A folder left half made could turn up as an import at the next launch, when the list is
    // completed from the folders.
    EXPECT_FALSE(
        QFileInfo::exists(WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(kThirdImport))));
    EXPECT_EQ(Menu().GetImportedPatterns().size(), 2);
    // This is the system's text for EFBIG, the error a write gets past the size limit, so the
    // failure did come from the broken disk.
    EXPECT_GT(console.Count("File too large"), 0);

    // The same request works now, and the failed attempt has not used up the id: the new import is
    // expected under 100002.
    ASSERT_NO_FATAL_FAILURE(Import(7));
    Quit();
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    Advance(2);
    // Checked after a relaunch, so the list and the seven stitches have to come from the disk.
    EXPECT_EQ(Menu().GetImportedPatterns().size(), 3);
    EXPECT_EQ(OpenAndCount(kThirdImport), 7);
}

} // namespace
