/*
 * Checks what game records look like on disk and what happens when they cannot be read. WriteFile
 * turns a record into compact JSON under a folder and a name, and LoadFile gives it back as text
 * or as a typed record, or nothing if it is missing, empty or damaged. Reading a damaged record
 * also moves its file aside, which affects the reads after it. Separate tests cover album prices,
 * discounts and the zlib helpers.
 */
#include "engine/core/Files.h"
#include "engine/time/Time.h"
#include "game/records/CategoryAlbumStructure.h"
#include "game/records/PatternHistory.h"
#include "game/records/PatternMeta.h"
#include "game/records/ProgressData.h"
#include "game/records/WorkFileWork.h"
#include "game/records/ZlibUtils.h"
#include "support/GameTest.h"

using namespace WorkFileWork;
using testing::ElementsAre;

namespace {

class RecordFiles : public GameTest
{
protected:
    // Writes with "a/b" and reads with "a/b/", so both spellings must lead to the same file. The
    // result is the raw text, so key order and spacing can be compared.
    static QString Stored(const auto& record)
    {
        EXPECT_TRUE(WriteFile(record, "a/b", "Record"));
        return LoadFile("a/b/", "Record").value_or("");
    }
};

TEST_F(RecordFiles, HaveTheirKeysInOrderAndNoSpaces)
{
    PatternMeta meta(7, "Sea", 3, 2, 12, true);
    meta.PatternState = PatternStates::Completed;
    meta.boostersUsed.Bombs = 4;
    meta.timeSpendInPattern = 1.5;
    // Too large for a double, whose neighbours are 128 apart at this size. The final 1 survives
    // just if the number stays an integer on the way out and back.
    meta.LastModified = 638000000000000001;
    // Set on purpose although the expected text has no such key: it is not stored.
    meta.Premium = true;
    EXPECT_EQ(Stored(meta), R"({"Updated":true,"ProgressChecked":false,"patternState":2,)"
                            R"("boostersUsed":{"Coins":0,"Shields":0,"Cleaners":0,"Bombs":4},)"
                            R"("timeSpendInPattern":1.5,"PatternId":7,"Category":"Sea",)"
                            R"("LastModified":638000000000000001,"Hidden":false,"Width":3,"Height":2,)"
                            R"("ColorsAmount":12,"IsCustom":false,"IsTutorial":true})");
    EXPECT_EQ(Engine::ToJson(LoadFile<PatternMeta>("a/b", "Record").value()), Engine::ToJson(meta));

    EXPECT_EQ(Stored(PatternData({0, -1}, {{1, 2, 3, 255}}, 2, 1)),
              R"({"Palette":[{"r":1,"g":2,"b":3,"a":255}],"Width":2,"Height":1,"Pixels":[0,-1]})");
    EXPECT_EQ(Stored(ProgressData(2, 1)),
              R"({"pixels":[-1,-1],"Width":2,"Height":1,"safeColors":[],"percents":0})");
    EXPECT_EQ(Stored(PatternHistory(3, 1)), R"({"cellsOrder":[0,1,2],"counter":0})");
    EXPECT_EQ(Stored(CategoryAlbumStructure{{{.Name = "NEW", .Albums = {5}}}, {{.Id = 5}}, {}}),
              R"({"categories":[{"Name":"NEW","Id":0,"OrderId":0,"Albums":[5],"OneAlbum":false}],)"
              R"("albums":[{"Id":5,"OrderId":0,"PatternsId":[],"Iconid":"","Name":"","Price":0,)"
              R"("HasDiscount":false,"NewPrice":0,"HasEndDiscount":false,"discountEndTime":0,"New":false,)"
              R"("Hot":false,"Local":false,"AdsAvailable":false,"AdsAmount":0,"PatternsAvalibleForAds":[]}],)"
              R"("customPatterns":[]})");
}

TEST_F(RecordFiles, ThatAreDamagedAreSetAsideAndReadAsMissing)
{
    // Each text breaks one rule: it is cut off, has a width that is a string, has 2 cells where 4
    // are due, or uses colour 1 of a palette of one. In the last, -2 * -1 matches the 2 cells, so
    // the signs need a check of their own.
    for (const QString text : {
             R"({"Palette":[{"a":255}],"Wid)",
             R"({"Palette":[{"a":255}],"Width":"2","Height":1,"Pixels":[0,0]})",
             R"({"Palette":[{"a":255}],"Width":2,"Height":2,"Pixels":[0,0]})",
             R"({"Palette":[{"a":255}],"Width":2,"Height":1,"Pixels":[0,1]})",
             R"({"Palette":[{"a":255}],"Width":-2,"Height":-1,"Pixels":[0,0]})",
         }) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(WriteFile(text, "p", "Data"));
        EXPECT_FALSE(LoadFile<PatternData>("p", "Data"));
        // The typed read has already moved the file away, so even a plain read finds nothing.
        EXPECT_FALSE(LoadFile("p", "Data"));
        const QStringList copies = Engine::Files::SetAsideCopies(GetFullPath("p", "Data", ".json"));
        ASSERT_FALSE(copies.isEmpty());
        EXPECT_EQ(Engine::Files::Read(copies.last()), text.toUtf8());
    }
    EXPECT_EQ(console.Count("is damaged"), 5);
    // Five damaged files under the same name leave five copies, so a later one must not overwrite
    // an earlier one.
    EXPECT_EQ(Engine::Files::SetAsideCopies(GetFullPath("p", "Data", ".json")).size(), 5);
}

TEST_F(RecordFiles, ThatAreMissingOrEmptyAreLeftOutQuietly)
{
    WriteFile(Wallet{.Coins = 1}, "w", "one");
    WriteFile("", "w", "empty");
    // The unknown key is ignored and the amounts that are not given stay at 0.
    WriteFile(R"({"Bombs":2,"Unknown":true})", "w", "two");
    std::vector<Wallet> read;
    // The results follow the order of the names asked for, and missing or empty files leave no
    // gap.
    LoadFilesAsync<Wallet>("w", {"two", "missing", "empty", "one"}, [&](auto wallets) { read = wallets; });
    EXPECT_THAT(read, ElementsAre(Wallet{.Bombs = 2}, Wallet{.Coins = 1}));

    RemoveFile("w", "one");
    RemoveFile("nowhere", "one");
    EXPECT_FALSE(LoadFile("w", "one"));
    RemoveFolder("w");
    EXPECT_FALSE(QDir(GetDirectoryPath("w")).exists());
    EXPECT_THAT(console.Lines(), testing::IsEmpty());
}

TEST_F(RecordFiles, StayInTheirFolderAndAFailedWriteSaysSo)
{
    ASSERT_TRUE(WriteFile("kept", "", "outside"));
    EXPECT_FALSE(WriteFile("lost", "Promos", "../outside"));
    EXPECT_FALSE(LoadFile("Promos", "../outside"));
    RemoveFile("Promos", "../outside");
    // An empty folder name would mean the root of all records. Nothing may be removed then, as the
    // file read next shows.
    RemoveFolder("");
    EXPECT_EQ(LoadFile("", "outside"), "kept");

    // The folder's name is already that of a file, so the folder cannot be made and the write has
    // to report it.
    EXPECT_FALSE(WriteFile("text", "outside.json", "below a file"));
}

TEST_F(RecordFiles, AreAlsoReadFromTheBuiltInAssets)
{
    // With the last argument true the name is taken with its extension and looked up among the
    // built-in assets.
    EXPECT_TRUE(LoadFile("config", "AdsManagerConfig.txt", true));
    EXPECT_FALSE(LoadFile("config", "AdsManagerConfig"));

    const Engine::TexturePtr builtIn = LoadImage("pictures", "coin");
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(QImage(GetFullPath("pictures", "coin", ".jpg")).size(), builtIn->Size());
    EXPECT_FALSE(LoadImage("pictures", "nothing"));
}

using Albums = GameTest;

TEST_F(Albums, CostLessForOwnedPatternsAndUntilTheDiscountEnds)
{
    Album album{.PatternsId = {1, 2, 3}, .Price = 10};
    // Owning 2 lowers the price once it is among the patterns available for ads, and 9 is not in
    // the album at all. With one of three taken off, 10 * 2 / 3 = 6.67 is rounded to 7. An album
    // without patterns keeps its full price.
    EXPECT_EQ(album.GetPriceWithOwnedPatterns({2, 9}), 10);
    album.PatternsAvalibleForAds = {2};
    EXPECT_EQ(album.GetPriceWithOwnedPatterns({2, 9}), 7);
    album.PatternsId.clear();
    EXPECT_EQ(album.GetPriceWithOwnedPatterns({2, 9}), 10);

    album.HasDiscount = true;
    // The end is set to the current second. It is ignored until HasEndDiscount is set, then counts
    // as already over, and one second more makes the discount available again.
    album.discountEndTime = Engine::Time::UtcNow().toSecsSinceEpoch();
    EXPECT_TRUE(album.DiscountAvailable());
    album.HasEndDiscount = true;
    EXPECT_FALSE(album.DiscountAvailable());
    ++album.discountEndTime;
    EXPECT_TRUE(album.DiscountAvailable());
}

TEST(Zlib, BringsBackAnyTextAndRefusesACutStream)
{
    using namespace Engine::Utils::ZlibUtils;
    const QString text = QString("Grüße, 刺繍! ").repeated(5000);
    EXPECT_EQ(Decompress(Compress(text, 9)), text);
    // qCompress puts four bytes of length before the zlib stream, and mid(4) removes them.
    EXPECT_EQ(Decompress(qCompress("from another writer").mid(4)), "from another writer");
    // The stream ends in a checksum of four bytes, so cutting five also takes the last byte of the
    // data.
    EXPECT_FALSE(Decompress(Compress(text.toUtf8(), 6).chopped(5)));
}

} // namespace
