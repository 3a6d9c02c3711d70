/*
 * Tests what the engine stores and shows: records as JSON, text patterns, files, preferences and
 * textures. The file tests work below the test's own data folder and provoke real system errors,
 * so they change limits and signal handling of the whole process and must put them back. The
 * texture tests compare pixels of screenshots, with texture rows counted from the bottom and
 * screen rows from the top.
 */
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Preferences.h"
#include "engine/core/Record.h"
#include "engine/graphics/TextureView.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

#include <sys/resource.h>

#include <csignal>

using namespace Engine;

namespace {

// Covers a string, a number, a list and a list of nested records, with a default name that shows
// when a field was absent.
struct Sample
{
    QString name = "default";
    float weight = 0;
    std::vector<int> cells;
    std::vector<Color32> colors;

    // One list of fields serves both directions, as self may be const for writing or not for
    // reading. The order of the calls is the order of the keys in the text.
    static void Fields(auto& self, auto&& field)
    {
        field("name", self.name);
        field("weight", self.weight);
        field("cells", self.cells);
        field("colors", self.colors);
    }
};

TEST(Record, IsWrittenCompactlyInFieldOrderAndReadBack)
{
    const QByteArray text =
        R"({"name":"ñ\"","weight":0.1,"cells":[-1,2],"colors":[{"r":1,"g":2,"b":3,"a":255}]})";
    // The float 0.1F must come out as 0.1, not with the digits it gains as a double, and the quote
    // in the name must be escaped.
    EXPECT_EQ(ToJson(Sample{"ñ\"", 0.1F, {-1, 2}, {{1, 2, 3, 255}}}).Dump(), text);
    EXPECT_EQ(ToJson(FromJsonText<Sample>(text).value()).Dump(), text);
    // An unknown key is skipped, and a field that is missing keeps its default.
    EXPECT_EQ(FromJsonText<Sample>(R"({"other":1})").value().name, "default");
}

TEST(Record, RefusesTheWrongShape)
{
    // The deep nesting sits under a key that Sample does not know, so even a value that would be
    // skipped must be refused and not exhaust the stack. Among the others, 4294967296 is two to
    // the 32nd and does not fit an int, and 256 is one more than a colour channel holds.
    const QByteArray deep =
        R"({"other":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + R"(,"a":1})";
    for (const QByteArray& text :
         QByteArrayList{"", "{", "[]", R"({"name":1})", R"({"cells":[1.5]})", R"({"cells":[4294967296]})",
                        R"({"colors":[{"r":256}]})", deep})
        EXPECT_FALSE(FromJsonText<Sample>(text)) << text.left(40).toStdString();
}

TEST(Format, FillsPlaceholdersAndSurvivesABadPattern)
{
    EXPECT_EQ(Format("{1} {0:02} {2} {3}", 7, QString("é"), true, 1.5), "é 07 True 1.5");
    // A placeholder without an argument stays in the text as it is.
    EXPECT_EQ(Format("{3}", 1), "{3}");
}

TEST_F(GameTest, AFailedWriteLeavesTheOldFileWholeAndTellsTheSystemsReason)
{
    const QString path = options.dataFolder + "/new/file";
    // Larger than any buffer in the way, so that the disk fills in the middle of it.
    const QByteArray large(1 << 20, 'n');
    // Each case spoils the temporary file beside the target, or the room for it, and names the
    // system's message and the failure expected from it.
    struct Case
    {
        const char* disk;
        std::function<void()> breakIt;
        const char* reason;
        Files::WriteFailure failure;
    };
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const std::vector<Case> cases{
        {"full", [&] { ASSERT_TRUE(QFile::link("/dev/full", path + ".tmp")); }, "No space left on device",
         Files::WriteFailure::NoRoom},
        {"with a file size limit",
         [&] {
             // Only the soft limit is lowered, so the process may raise it again without special
             // rights. The large text is 1048576 bytes and breaks off at 4096.
             rlimit limit = usual;
             limit.rlim_cur = 4096;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         "File too large", Files::WriteFailure::NoRoom},
        {"blocked by a folder", [&] { ASSERT_TRUE(QDir().mkpath(path + ".tmp")); }, "Is a directory",
         Files::WriteFailure::Refused},
    };
    // By default this signal ends the process when a file passes its size limit. Ignored, it lets
    // the write fail with an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    for (const auto& [disk, breakIt, reason, failure] : cases) {
        SCOPED_TRACE(disk);
        ASSERT_TRUE(Files::Write(path, "old"));
        EXPECT_EQ(Files::LastWriteFailure(), Files::WriteFailure::None);
        breakIt();
        // Counted afresh in each round because the console keeps the lines of the earlier cases.
        // The reasons differ from case to case, so those can be expected exactly once.
        const qsizetype errors = console.Count("Cannot write");

        EXPECT_FALSE(Files::Write(path, large));
        EXPECT_EQ(Files::LastWriteFailure(), failure);
        // The limit must go before the next round writes its files.
        setrlimit(RLIMIT_FSIZE, &usual);
        // Clears the folder of the last case; for a path that is no folder the call does nothing.
        QDir(path + ".tmp").removeRecursively();
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_EQ(console.Count("Cannot write"), errors + 1);
        EXPECT_EQ(console.Count(reason), 1);
    }
    std::signal(SIGXFSZ, previous);
}

TEST_F(GameTest, AFolderInAFilesPlaceIsSetAsideAndTheFileWritten)
{
    const QString path = options.dataFolder + "/kept/file.json";
    // Writing a file below the path makes the path itself a folder, which then stands in the way.
    ASSERT_TRUE(Files::Write(path + "/inside", "stray"));

    EXPECT_TRUE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "new");
    const QStringList copies = Files::SetAsideCopies(path);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(Files::Read(copies.first() + "/inside"), "stray");
}

TEST_F(GameTest, EachDamagedCopyIsKeptUpToACap)
{
    const QString path = options.dataFolder + "/kept/file.json";
    ASSERT_TRUE(Files::Write(path + ".damaged", "from an older run"));
    QList<QByteArray> expected{"from an older run"};
    // With a cap of N, the older copy and N + 1 new ones make N + 2 entries. The last N are
    // expected, so the older copy and "damage 1" have been dropped.
    for (int damage = 1; damage <= Files::kSetAsideCopies + 1; ++damage) {
        const QByteArray text = "damage " + QByteArray::number(damage);
        ASSERT_TRUE(Files::Write(path, text));
        EXPECT_TRUE(Files::SetAside(path));
        EXPECT_FALSE(QFile::exists(path));
        expected.push_back(text);
    }
    QList<QByteArray> kept;
    // The copies must be listed from the oldest to the newest, or the comparison with the expected
    // order fails.
    for (const QString& copy : Files::SetAsideCopies(path))
        kept.push_back(Files::Read(copy).value_or(""));
    EXPECT_EQ(kept, expected.mid(expected.size() - Files::kSetAsideCopies));
    EXPECT_EQ(console.Count("file.json is damaged and was set aside"), Files::kSetAsideCopies + 1);
    // A name that is merely the beginning of another file's name must not claim that file's
    // copies.
    EXPECT_TRUE(Files::SetAsideCopies(options.dataFolder + "/kept/file").isEmpty());
}

TEST_F(GameTest, PreferencesOutlastTheRun)
{
    Preferences::SetInt("kept", 3);
    Preferences::SetString("dropped", "text");
    Preferences::Delete("dropped");
    Open();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_FALSE(Preferences::Has("dropped"));
}

TEST_F(GameTest, TheBottomRowOfATextureIsDrawnAtTheBottom)
{
    const TexturePtr texture = Texture::Make(1, 2);
    Make<TextureView>("TextureView { width: 100; height: 100; smooth: false }")->SetTexture(texture.get());
    // Draws the view once before the pixels are set, so the test also covers a change to a texture
    // already on screen.
    Screenshot();
    // The first pixel is the bottom row. Each row fills 50 of the 100 pixels of height, so red is
    // looked for at y 75 and blue at y 25.
    texture->SetPixels(std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 255, 255}});
    texture->Apply();

    const QImage screen = Screenshot();
    EXPECT_EQ(screen.pixelColor(50, 75), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(50, 25), QColor(Qt::blue));
}

TEST_F(GameTest, AMipmappedPictureKeepsItsColoursAtFullSizeAndBlendsItsTexelsWhenShownSmall)
{
    // Stripes one texel wide, red and blue: at full size each stays itself, and at an eighth of it only the
    // smaller levels, which average them, can give an even purple.
    constexpr int kSide = 64;
    const TexturePtr texture = Texture::Make(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            texture->SetPixel(x, y, x % 2 == 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    }
    texture->Apply();
    Make<TextureView>(R"(
        Item {
            TextureView { objectName: "large"; width: 64; height: 64; smooth: false; mipmap: true }
            TextureView { objectName: "small"; x: 100; width: 8; height: 8; mipmap: true }
        })");
    for (const char* name : {"large", "small"})
        Find<TextureView>(name)->SetTexture(texture.get());

    const QImage screen = Screenshot();
    // The view is as large as the texture, so a screen column is a texel column: 10 is even and
    // red, 11 is odd and blue.
    EXPECT_EQ(screen.pixelColor(10, 30), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(11, 30), QColor(Qt::blue));
    for (const QPoint texel : {QPoint(101, 1), QPoint(104, 4), QPoint(106, 6)}) {
        const QColor colour = screen.pixelColor(texel);
        // Half red and half blue averages to 127.5 in both channels; the tolerance leaves room for
        // how the levels are computed.
        EXPECT_NEAR(colour.red(), 128, 8) << texel.x();
        EXPECT_NEAR(colour.blue(), 128, 8) << texel.x();
        EXPECT_EQ(colour.green(), 0) << texel.x();
    }
}

TEST_F(GameTest, AWindowThatReleasesItsRenderingDrawsTheSameAndGoesOnChanging)
{
    const TexturePtr texture = Texture::Make(1, 2);
    texture->SetPixels(std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 255, 255}});
    texture->Apply();
    auto* view = Make<TextureView>(R"(
        Item {
            Rectangle { x: 120; width: 60; height: 60; radius: 12; color: "green" }
            Text { x: 120; y: 70; text: "Brimlow"; font.pixelSize: 24 }
            TextureView { width: 100; height: 100; smooth: false }
        })");
    view->SetTexture(texture.get());
    const QImage before = Screenshot();

    // Shapes, text and a texture are on screen at this point, and each has to come back exactly as
    // in the picture taken before.
    Stage::Instance().ReleaseRendering();
    Step();
    EXPECT_EQ(Screenshot(), before);
    texture->SetPixels(std::vector<Color32>{{0, 255, 0, 255}, {0, 255, 0, 255}});
    texture->Apply();
    // This spot was blue before, so green proves that a change still reaches the screen after the
    // release.
    EXPECT_EQ(Screenshot().pixelColor(50, 25), QColor(Qt::green));
}

} // namespace
