/*
 * Drives the import window as a player would, from choosing a photo to stitching the pattern it
 * becomes, against a fake camera, a fake gallery and a test backend that holds the wallet. The
 * fixture starts a returning player on the import tab with a known number of coins; a test then
 * opens the window, picks or takes a picture and waits for the game. Many checks compare the
 * colours of a picture's four quarters and the coins on the backend, so a turned, mirrored or
 * doubly paid import shows up.
 */
#include "backend/client/GSServer.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/WorkFileWork.h"
#include "lobby/import/ActivityLifecycleCallbacks.h"
#include "lobby/import/ImportView.h"
#include "lobby/library/MenuController.h"
#include "platform/Services.h"
#include "support/AnalyticsLog.h"
#include "support/BoardPlayer.h"
#include "support/MediaFakes.h"
#include "support/OnlineTest.h"
#include "support/Quarters.h"
#include "support/VideoFile.h"

#include <QSignalSpy>
#include <QStandardPaths>

using namespace Tessaly::UI::Stitch;
using Platform::PermissionState;
using Tessaly::Stitch::UI::MenuController;

namespace {

QByteArray Png(const QImage& picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

TEST(ImportChoiceTest, TheSliderSetsCellsColoursAndPrice)
{
    const std::vector prices = {10, 20, 30, 40};
    // The ratio is width to height, and it is split evenly between the sides: 60 at 0.75 gives 60
    // × √0.75 = 51.96, so 52 wide, and 60 / √0.75 = 69.28, so 69 high.
    EXPECT_EQ(ImportChoice::For(40, 1, prices), (ImportChoice{{40, 40}, 8, 10}));
    EXPECT_EQ(ImportChoice::For(60, 0.75, prices), (ImportChoice{{52, 69}, 11, 10}));
    EXPECT_EQ(ImportChoice::For(79.9, 1, prices).price, 10);
    EXPECT_EQ(ImportChoice::For(80, 1, prices).price, 20);
    EXPECT_EQ(ImportChoice::For(200, 1, prices), (ImportChoice{{200, 200}, 32, 40}));
    // 41 × √4 = 82 and 41 / √4 = 20.5, which goes to 20. An empty price list makes the price 0
    // instead of failing.
    EXPECT_EQ(ImportChoice::For(41, 4, {}), (ImportChoice{{82, 20}, 8, 0})) << "a half goes to the even side";
    // 40 × √0.0001 = 0.4 would round to no column at all, so a side is at least 1.
    EXPECT_EQ(ImportChoice::For(40, 1e-4, {}).patternSize.width(), 1);
}

class ImportTest : public OnlineTest
{
protected:
    static constexpr int kCoins = 1000;
    static constexpr int kPrice = 100;

    void SetUp() override
    {
        camera = &Platform::Provide<Platform::ICamera, FakeCamera>();
        camera->scene = Quarters({480, 640});
        gallery = &Platform::Provide<Platform::IGallery, FakeGallery>();
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
        SetWallet({.Coins = kCoins});
        Press("importTabButton");
    }

    void OpenWindow()
    {
        Press("importButton");
        ASSERT_TRUE(WaitFor("Import"));
        Advance(0.5);
    }

    QString PhotoWith(const QByteArray& bytes) const
    {
        // The name ends in .jpg even for PNG and BMP bytes, so the format has to be told from the
        // content.
        const QString path = options.dataFolder + "/photo.jpg";
        EXPECT_TRUE(Engine::Files::Write(path, bytes));
        return path;
    }

    void Pick(const QByteArray& bytes)
    {
        gallery->nextPick = PhotoWith(bytes);
        Press("galleryButton");
        Advance(0.1);
    }

    QImage Preview() const
    {
        const auto* window = Find<ImportView>("Import");
        return window && window->Preview() ? window->Preview()->Image() : QImage();
    }

    /// Waits for the new pattern's game, and answers its cells as a picture.
    QImage OpenedPattern()
    {
        if (!AdvanceUntil([] { return MenuController::instance->IsGame(); }))
            return {};
        const PatternData& data = *MenuController::instance->CurrentPatternData;
        const auto picture = Engine::Texture::Make(data.Width, data.Height);
        // Every cell needs a colour here, since an empty one has no entry in the palette. Ids run
        // along a row first: with a width of 35, id 36 is at (1, 1).
        for (int id = 0; id < std::ssize(data.Pixels); ++id)
            picture->SetPixel(id % data.Width, id / data.Width, data.Palette[data.Pixels[id]]);
        return picture->Image();
    }

    FakeCamera* camera = nullptr;
    FakeGallery* gallery = nullptr;
};

TEST_F(ImportTest, APhotoBecomesAPatternThatIsStitchedAndSavedAsPictureAndVideo)
{
    Platform::Provide<Platform::IGallery, Platform::DesktopGallery>();
    QDir album(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Brimlow");
    // Clears out earlier runs, as the checks at the end open the first png and mp4 they find.
    album.removeRecursively();

    OpenWindow();
    EXPECT_TRUE(Find("noCamera"));
    Press("galleryButton");
    auto* dialog = Find<Platform::PhotoDialogHost>("PhotoDialog");
    ASSERT_TRUE(dialog);
    dialog->Finish(QUrl::fromLocalFile(PhotoWith(PhoneJpeg(Quarters({3024, 4032})))));
    ASSERT_TRUE(WaitFor("sizeSlider"));
    // The longer side is brought to 512: 3024 × 512 / 4032 = 384.
    EXPECT_EQ(Preview().size(), QSize(384, 512));
    // Pulls the slider to its lower end, 40, where 40 × √0.75 = 34.6 and 40 / √0.75 = 46.2 give 35
    // by 46.
    Drag(CentreOf(Find("sizeSlider")), CentreOf(Find("sizeSlider")) - QPointF(250, 0));
    EXPECT_EQ(TextOf("patternSize"), "35 × 46 stitches");
    EXPECT_EQ(TextOf("paletteSize"), "8 colours");
    Press("useImageButton");
    ASSERT_EQ(OpenedPattern().size(), QSize(35, 46));
    EXPECT_EQ(backend.GetWallet().Coins, kCoins - kPrice);
    EXPECT_THAT(AnalyticsLog("firebase"), testing::Contains(R"(buy_import {"Price":100})"));

    BoardPlayer player(*this);
    // Acts as well as checks: each poll closes a pop-up if one shows, and otherwise stitches as
    // long as the board takes touches. The pop-up goes first, since the board is not to be played
    // under it.
    const auto playedToTheEnd = [&] {
        if (PopUpManager::IsShowing())
            PressBack();
        else if (!Find("Congrats") && *Tessaly::UI::ZoomAndMove::CanTouch)
            player.StitchPattern();
        return Find("Congrats") != nullptr;
    };
    ASSERT_TRUE(AdvanceUntil(playedToTheEnd));
    ASSERT_TRUE(WaitFor("Congrats/shareAward"));
    Advance(1);
    const int coinsBeforeSharing = backend.GetWallet().Coins;

    for (const char* kind : {"pictureButton", "videoButton"}) {
        Press("Congrats/saveButton");
        Press(kind);
        ASSERT_TRUE(AdvanceUntil([this] { return !Find("blocker"); }));
        Advance(0.3);
        EXPECT_EQ(TextOf("toast"), "Saved to gallery");
    }
    // Two files were saved, but the award of 50 coins is paid once, and its label is gone after
    // that.
    EXPECT_EQ(backend.GetWallet().Coins, coinsBeforeSharing + 50);
    EXPECT_FALSE(Find("shareAward"));

    const QImage picture(album.filePath(album.entryList({"*.png"}).value(0)));
    ASSERT_EQ(picture.size(), QSize(1024, 1024));
    EXPECT_EQ(QuartersOf(picture), "RGBY");

    const VideoFile video = VideoFile::Decode(album.filePath(album.entryList({"*.mp4"}).value(0)));
    ASSERT_EQ(video.lastFrame.size(), QSize(1024, 1024));
    EXPECT_EQ(video.codec, "h264");
    // 1610 cells at 6 a frame, the pause on the finished picture, and the watermark.
    EXPECT_NEAR(video.seconds, 1610.0 / 6 / 60 + 1.5 + 1, 0.15);
    // 1610 is 35 × 46, so the stitching takes 1610 / 360 = 4.47 seconds and the whole video 6.97,
    // about 209 frames at 30 a second.
    EXPECT_NEAR(video.frameCount, 30 * video.seconds, 1);
    EXPECT_EQ(QuartersOf(video.firstFrame), "----");
    EXPECT_EQ(QuartersOf(video.lastFrame), "RGBY");
}

TEST_F(ImportTest, WhatThePreviewShowsIsStitchedInEveryRotation)
{
    camera->devices = {{"back", false}};
    int turns = 0;
    // The letters are the quarters in reading order, top row first. A turn to the right brings the
    // lower left one to the top left, so RG over BY becomes BR over YG.
    for (const QString expected : {"RGBY", "BRYG", "YBGR", "GYRB"}) {
        for (const bool fromCamera : {true, false}) {
            SCOPED_TRACE(expected.toStdString() + (fromCamera ? " from the camera" : " from the gallery"));
            OpenWindow();
            Press("takePictureButton");
            if (!fromCamera) {
                // Turns a picture and then drops it: the turn must not carry over to the picture
                // picked next.
                Press("rotateLeftButton");
                Press("retakeButton");
                Pick(Png(Quarters({300, 400})));
            }
            // Three turns to the right are one to the left.
            for (int turn = 0; turn < (turns == 3 ? 1 : turns); ++turn)
                Press(turns == 3 ? "rotateLeftButton" : "rotateRightButton");
            EXPECT_EQ(QuartersOf(Preview()), expected);
            Press("useImageButton");
            const QImage pattern = OpenedPattern();
            // Both sources are 3 to 4, so the untouched slider gives 61 by 81 for either, and an
            // odd number of turns swaps the sides.
            ASSERT_EQ(pattern.size(), turns % 2 ? QSize(81, 61) : QSize(61, 81));
            EXPECT_EQ(QuartersOf(pattern), expected);
            EXPECT_EQ(camera->openFeeds, 0);
            Advance(1);
            PressBack();
            Press("confirmBTN");
            Press("importTabButton");
        }
        ++turns;
    }
}

TEST_F(ImportTest, TheFrontCameraComesFirstAsAMirrorAndReturnsAfterAnEmptyOrRefusedPick)
{
    camera->devices = {{"back", false}, {"front", true}};
    OpenWindow();
    // The front camera is shown as a mirror, so each row is reversed: RG over BY becomes GR over
    // YB.
    EXPECT_EQ(QuartersOf(Preview()), "GRYB");
    Press("switchCameraButton");
    Step();
    EXPECT_EQ(QuartersOf(Preview()), "RGBY");
    Press("galleryButton");
    EXPECT_EQ(camera->openFeeds, 1);

    gallery->permission = PermissionState::ShouldAsk;
    // The test leaves the permission at ShouldAsk and changes only the answer, so a refusal must
    // not keep the next pick from asking again.
    gallery->answerWhenAsked = PermissionState::Denied;
    Pick(Png(Quarters({1000, 500})));
    EXPECT_EQ(TextOf("toast"), "Access to gallery denied");
    EXPECT_EQ(camera->openFeeds, 1);
    gallery->answerWhenAsked = PermissionState::Granted;
    Pick(Png(Quarters({1000, 500})));
    EXPECT_EQ(Preview().size(), QSize(512, 256));
    EXPECT_EQ(camera->openFeeds, 0);
}

TEST_F(ImportTest, AFileThatIsOfNoUseGetsAMessageAndCostsNothing)
{
    const QByteArray jpeg = PhoneJpeg(Quarters({600, 800}));
    QByteArray huge = jpeg;
    // In a JPEG, FF C0 starts the frame header. Two bytes of marker, two of length and one of
    // precision come before the height and the width, two bytes each, hence the offset of 5 and
    // the 4 replaced bytes. The new bytes hold no zero, which would end the literal early.
    huge.replace(huge.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    // A little file that claims to be large, which the decoder would fill in grey.
    QByteArray boasting = PhoneJpeg(Quarters({16, 16}));
    boasting.replace(boasting.indexOf("\xFF\xC0") + 5, 4, "\x36\xB0\x36\xB0");
    const QByteArray png = Png(Quarters({600, 800}));
    QBuffer bmp;
    Quarters({600, 800}).save(&bmp, "BMP");
    // The third case closes the cut file with the JPEG end marker, so a check for that marker
    // alone would take it for whole.
    const std::pair<QByteArray, QString> cases[] = {
        {"Dear diary", "This file is not a picture that can be opened"},
        {jpeg.left(jpeg.size() / 2), "This picture is damaged or incomplete"},
        {jpeg.left(jpeg.size() / 2) + "\xFF\xD9", "This picture is damaged or incomplete"},
        {boasting, "This picture is damaged or incomplete"},
        {Png(Quarters({1, 4})), "This picture is too narrow to stitch"},
        {png.left(png.size() / 2), "This picture is damaged or incomplete"},
        {bmp.data().left(bmp.data().size() / 2), "This picture is damaged or incomplete"},
        {Png(Quarters({3000, 4})), "This picture is too narrow to stitch"},
        {huge, "This picture is too large"},
        {"", "This file is not a picture that can be opened"},
    };
    OpenWindow();
    for (const auto& [bytes, message] : cases) {
        Pick(bytes);
        EXPECT_EQ(TextOf("toast"), message);
        EXPECT_FALSE(Find("useImageButton"));
    }
    EXPECT_EQ(backend.GetWallet().Coins, kCoins);

    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    Pick(Png(clear));
    EXPECT_EQ(Preview().pixelColor(9, 9), QColor(Qt::white));
}

TEST_F(ImportTest, ADoubleTapPaysOnceAndThePatternComesThoughTheWindowWasClosed)
{
    OpenWindow();
    Pick(Png(Quarters({40, 40})));
    auto* window = Find<ImportView>("Import");
    // Calls the handler twice with no step between, so the second call comes while the first
    // purchase is still open. The pointer is not used after Close.
    window->OnUseThisImage();
    window->OnUseThisImage();
    window->Close();
    EXPECT_FALSE(PopUpManager::IsShowing());
    EXPECT_TRUE(*Tessaly::UI::ZoomAndMove::CanTouch);

    EXPECT_EQ(QuartersOf(OpenedPattern()), "RGBY");
    EXPECT_EQ(backend.GetWallet().Coins, kCoins - kPrice);
    EXPECT_EQ(MenuController::instance->GetImportedPatterns().size(), 1u);
}

TEST_F(ImportTest, TheBackendKeepsTheDataOfAnImportedPatternButOfNoMadeUpOne)
{
    OpenWindow();
    Pick(Png(Quarters({40, 40})));
    Press("useImageButton");
    ASSERT_FALSE(OpenedPattern().isNull());
    const PatternData data = *MenuController::instance->CurrentPatternData;
    // A wallet from the backend shows in the log with its Coins, so one more of them means that
    // the data was accepted. The made-up id 99 brings an error and no wallet.
    const int wallets = console.Count(R"({"Coins":)");
    GSServer::SendPatternData(data, MenuController::instance->CurrentMeta->PatternId);
    EXPECT_TRUE(AdvanceUntil([&] { return console.Count(R"({"Coins":)") == wallets + 1; }));
    GSServer::SendPatternData(data, 99);
    EXPECT_TRUE(AdvanceUntil([this] { return console.Count("UnknownPattern") == 1; }));
    EXPECT_EQ(console.Count(R"({"Coins":)"), wallets + 1);
}

TEST_F(ImportTest, WithoutTheCoinsNothingIsMadeAndTheWindowStaysUsable)
{
    SetWallet({.Coins = kPrice - 1});
    OpenWindow();
    Pick(Png(Quarters({40, 40})));
    Press("useImageButton");
    ASSERT_TRUE(WaitFor("OutOfCoins"));
    Press("OutOfCoins/closeButton");
    EXPECT_FALSE(Find("OutOfCoins"));

    SetWallet({.Coins = kPrice});
    // Only the backend's wallet is emptied, so the client still believes it can pay and the
    // refusal has to come from the server.
    backend.SetWallet({});
    Advance(0.5);
    Press("useImageButton");
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("toast").contains("could not be bought"); }));
    EXPECT_TRUE(MenuController::instance->GetImportedPatterns().empty());

    SetWallet({.Coins = kPrice});
    Press("useImageButton");
    EXPECT_EQ(QuartersOf(OpenedPattern()), "RGBY");
}

TEST_F(ImportTest, OnANearlyFullDiskAnImportIsKeptAndPaidForOrNotMadeAndFree)
{
    const auto imports = [] { return MenuController::instance->GetImportedPatterns(); };
    const auto leaveGame = [this] {
        PressBack();
        Press("SystemMessage/confirmBTN");
        ASSERT_TRUE(WaitFor("Lobby"));
    };
    // One with all the room it needs tells how much an import writes: its meta is written twice.
    OpenWindow();
    Pick(Png(Quarters({40, 40})));
    Press("useImageButton");
    ASSERT_FALSE(OpenedPattern().isNull());
    const QDir folder(
        WorkFileWork::GetDirectoryPath(WorkFileWork::PatternFolder(imports().front()->PatternId)));
    // Starts with the size of Meta.json, and the loop adds it again with the rest, which counts it
    // twice.
    qint64 written = QFileInfo(folder.filePath("Meta.json")).size();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files))
        written += file.size();
    ASSERT_NO_FATAL_FAILURE(leaveGame());

    int paid = 1;
    for (int sixths = 0; sixths <= 7; ++sixths) {
        const qint64 room = written * sixths / 6;
        SCOPED_TRACE(room);
        const int coins = backend.GetWallet().Coins;
        Press("importTabButton");
        OpenWindow();
        Pick(Png(Quarters({40, 40})));
        // The disk stays full until the game has quit.
        Engine::Files::SetRoomLeft(room);
        Press("useImageButton");
        ASSERT_TRUE(AdvanceUntil(
            [&] { return MenuController::instance->IsGame() || TextOf("toast").contains("no coins"); }));
        const bool made = MenuController::instance->IsGame();
        paid += made ? 1 : 0;
        EXPECT_EQ(backend.GetWallet().Coins, made ? coins - kPrice : coins);
        EXPECT_EQ(std::ssize(imports()), paid);
        if (made) {
            ASSERT_NO_FATAL_FAILURE(leaveGame());
        } else {
            EXPECT_TRUE(TextOf("toast").contains("storage is full"));
            Find<ImportView>("Import")->Close();
        }
        Quit();
        Engine::Files::SetRoomLeft(-1);
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        // The next round picks through a new fake, so the pointer from before the restart is not
        // used again.
        gallery = &Platform::Provide<Platform::IGallery, FakeGallery>();

        // Each that was paid for opens, and nothing else was kept.
        ASSERT_EQ(std::ssize(imports()), paid);
        // Import ids begin at 100000, so 1000* finds their folders, and an import that failed may
        // not leave one behind.
        EXPECT_EQ(
            QDir(WorkFileWork::GetDirectoryPath("PatternsData")).entryList({"1000*"}, QDir::Dirs).size(),
            paid);
        for (const PatternMetaPtr& meta : imports()) {
            std::optional<bool> opened;
            MenuController::instance->OpenGame(meta->PatternId, [&](bool answer) { opened = answer; });
            ASSERT_TRUE(AdvanceUntil([&] { return opened.has_value(); }));
            EXPECT_TRUE(*opened) << meta->PatternId;
            ASSERT_TRUE(WaitFor("GamePlay"));
            ASSERT_NO_FATAL_FAILURE(leaveGame());
        }
    }
    // Both ends were met: an import that did not fit, and one that did.
    EXPECT_GT(paid, 2);
    EXPECT_LT(paid, 9);
}

TEST_F(ImportTest, ARefusedCameraIsAskedForAgainAndExplained)
{
    struct Permissions : Platform::IPermissions
    {
        PermissionState Request(const QString&) override { return PermissionState::ShouldAsk; }
    };
    Platform::Provide<Platform::IPermissions, Permissions>();
    Press("importButton");
    Press("CameraPermission/confirmBTN");
    Press("AppDetailsSheet/closeButton");

    camera->devices = {{"back", false}};
    // Opens the window directly, without the importButton and its sheets, and now with a camera
    // present, so the window itself has to ask.
    PopUpManager::ShowAlert(PopUpType::Import, "Import", false, " ");
    EXPECT_TRUE(AdvanceUntil([this] { return console.Count("OnDenied: 1001") == 1; }));
    EXPECT_EQ(console.Count("Requesting permissions: 1001android.permission.CAMERA"), 2);
    EXPECT_EQ(Engine::Preferences::GetInt("android.permission.CAMERA"), 1);
}

TEST_F(ImportTest, TheActivityReportsItsLifeCycle)
{
    using namespace Platform::Android;
    // The activity was created during SetUp, before a spy could be connected, so that event is
    // read from the log.
    EXPECT_EQ(console.Count("[onActivityCreated]"), 1);
    const QSignalSpy stopped(ActivityLifecycleCallbacks::Events(), &ActivityEvents::OnStop);
    const QSignalSpy resumed(ActivityLifecycleCallbacks::Events(), &ActivityEvents::OnResumed);
    PauseFor(1);
    EXPECT_EQ(stopped.size(), 1);
    EXPECT_EQ(resumed.size(), 1);
}

} // namespace
