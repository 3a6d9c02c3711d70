/*
 * Follows a capture from an item on the stage to a picture or video file, and on to the gallery,
 * another app or the share sheet. CaptureTest calls ObjectCapture and ShareRequest directly, while
 * ShareFlowTest launches the lobby with a fake gallery and works through the share window and the
 * pattern menu. One video is recorded at a time, held in ObjectCapture::instance, and a request
 * that is refused or cut short still answers, with an empty path if it made no video. Captures
 * move on with the test clock, so tests advance it until the answer arrives before they look at
 * the result.
 */
#include "engine/core/Files.h"
#include "engine/graphics/DriverTurns.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "lobby/capture/ObjectCapture.h"
#include "lobby/library/MenuController.h"
#include "lobby/share/CaptureAndShare.h"
#include "lobby/share/ShareRequest.h"
#include "platform/AndroidClasses.h"
#include "platform/ILinkOpener.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopAndroidBridge.h"
#include "support/AnalyticsLog.h"
#include "support/MediaFakes.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"
#include "support/VideoFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>

#include <atomic>
#include <thread>

using Platform::PermissionState;
using Tessaly::Stitch::UI::MenuController;

namespace {

const QString kRedTarget = "CaptureTarget { width: 512; height: 384; copy: Rectangle { color: 'red' } }";

/// Another thread that asks for the graphics driver in the middle of a window's drawing.
class Contender
{
public:
    explicit Contender(QQuickWindow* window)
    {
        // The direct connection runs the handler on the thread that draws, inside the drawing, so
        // the sleep below holds the drawing up while the other thread asks for the driver.
        QObject::connect(
            window, &QQuickWindow::afterRendering, window,
            [this] {
                // A window may render many frames. Only the first one starts a thread, since
                // assigning to a std::thread that is still joinable would end the program.
                if (_thread.joinable())
                    return;
                // The lock is a temporary, so the driver is given back as soon as the answer has
                // been read.
                _thread = std::thread([this] { _took = Engine::DriverTurns::Take().owns_lock(); });
                // Time enough to take a driver that no one holds.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // Read while the drawing should still hold the driver: true here means that the
                // other thread got in too early.
                _tookWhileDrawing = _took.load();
            },
            Qt::DirectConnection);
    }
    // The handler and the thread both keep this pointer, so the object must stay where it was
    // made.
    Q_DISABLE_COPY_MOVE(Contender)
    ~Contender()
    {
        // Destroying a std::thread that is still joinable ends the program, so a test that stops
        // early has to be joined here.
        if (_thread.joinable())
            _thread.join();
    }

    /// Whether it has asked, had the driver only after the drawing, and had it then.
    bool TookItsTurn()
    {
        if (!_thread.joinable())
            return false;
        // Joining waits until the thread has had its turn, which makes _took final. The right
        // outcome is false during the drawing and true now.
        _thread.join();
        return !_tookWhileDrawing && _took;
    }

private:
    std::thread _thread;
    std::atomic<bool> _took = false;
    bool _tookWhileDrawing = false;
};

void DefineShareMethod(const QString& method, Platform::DesktopAndroidBridge::Method body)
{
    // The cast relies on the desktop bridge being the one provided. A method defined here answers
    // in place of the Android share class.
    static_cast<Platform::DesktopAndroidBridge&>(Platform::Get<Platform::IAndroidBridge>())
        .Define(Platform::AndroidClasses::kShare, method, std::move(body));
}

class CaptureTest : public GameTest
{
protected:
    QImage Picture(QSize size, bool waterMark)
    {
        std::optional<QImage> taken;
        ObjectCapture::TakeScreenshotFromTarget(
            target, size, [&](const QImage& picture) { taken = picture; }, {}, waterMark);
        EXPECT_TRUE(AdvanceUntil([&] { return taken.has_value(); }));
        // If no picture came, a null image is returned, so the caller's comparisons fail instead
        // of the test crashing.
        return taken.value_or(QImage());
    }

    // Each answer is added to videos, so the list shows the order in which requests ended. The
    // result is null when another recording is running.
    ObjectCapture* Record(double seconds, bool waterMark)
    {
        return ObjectCapture::RecordVideo(
            target, {65, 48}, seconds, [this](const QString& path) { videos << path; }, {}, waterMark);
    }

    CaptureTarget* target = Make<CaptureTarget>(kRedTarget);
    QStringList videos;
};

TEST_F(CaptureTest, APictureHasTheTargetFittedIntoItsMiddle)
{
    const QImage picture = Picture({1024, 1024}, false);
    // The target of 512 x 384 is doubled to 1024 x 768, which leaves (1024 - 768) / 2 = 128 rows
    // above and below. Red therefore runs from row 128 to row 895.
    EXPECT_EQ(picture.pixelColor(0, 128), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(1023, 895), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(0, 127), QColor(Qt::red));

    const QImage marked = Picture({1024, 1024}, true);
    // The watermark may change only the strip below the target, from row 896 down.
    EXPECT_EQ(marked.copy(0, 0, 1024, 896), picture.copy(0, 0, 1024, 896));
    EXPECT_NE(marked, picture);
    // An empty size is raised to one pixel, so the caller still gets a picture.
    EXPECT_EQ(Picture({0, 0}, true).size(), QSize(1, 1));
}

TEST_F(CaptureTest, TheWindowAndTheCanvasDrawInTurns)
{
    // Tests draw the window only on demand, so its frame is what it says on the thread that would draw it.
    QQuickWindow* window = Engine::Stage::Instance().Window();
    Contender againstTheWindow(window);
    // The three signals of a frame in their order: the contender asks at the second one, and it
    // can have the driver only once the third has ended the frame.
    emit window->beforeFrameBegin();
    emit window->afterRendering();
    emit window->afterFrameEnd();
    EXPECT_TRUE(againstTheWindow.TookItsTurn());

    // The capture draws a copy of the target in a window that is known only when the set-up
    // callback runs, so the contender has to be made there.
    std::unique_ptr<Contender> againstTheCanvas;
    std::optional<QImage> taken;
    ObjectCapture::TakeScreenshotFromTarget(
        target, {64, 48}, [&](const QImage& picture) { taken = picture; },
        [&](QQuickItem* copy) { againstTheCanvas = std::make_unique<Contender>(copy->window()); }, false);
    ASSERT_TRUE(AdvanceUntil([&] { return taken.has_value(); }));
    EXPECT_EQ(taken->pixelColor(32, 24), QColor(Qt::red));
    ASSERT_TRUE(againstTheCanvas);
    EXPECT_TRUE(againstTheCanvas->TookItsTurn());
}

TEST_F(CaptureTest, AVideoLastsItsHoldItsDurationAndItsWatermarkAndASecondRequestIsRefused)
{
    // The recording is put on hold before its first second. The three seconds before and after the
    // refused request add up to a hold of six.
    Record(4, true)->Wait();
    Advance(3);
    // The refused request answers at once with an empty path, so it comes first in the list and
    // the finished video second.
    EXPECT_FALSE(Record(1, false));
    EXPECT_THAT(videos, testing::ElementsAre(""));
    Advance(3);
    ObjectCapture::instance->Resume();
    ASSERT_TRUE(AdvanceUntil([this] { return videos.size() == 2; }));
    // Six seconds of hold and four of duration make 10; the remaining second is the watermark.
    EXPECT_NEAR(VideoFile::Decode(videos[1]).seconds, 11, 0.1);
    EXPECT_FALSE(ObjectCapture::instance);
}

TEST_F(CaptureTest, ACaptureThatIsCutShortStillAnswers)
{
    // Three ways to be cut short: cancelled before any time has passed, cancelled after a second,
    // and left without a target. Only the second has something to keep, and its file is a playable
    // video of that one second.
    Record(4, false);
    ObjectCapture::Cancel();
    Record(4, false);
    Advance(1);
    ObjectCapture::Cancel();
    Step();
    Record(4, false);
    Engine::Destroy(target);
    Step();
    ASSERT_THAT(videos, testing::ElementsAre("", testing::Ne(""), ""));
    EXPECT_NEAR(VideoFile::Decode(videos[1]).seconds, 1, 0.1);
}

TEST_F(CaptureTest, ARequestGoesToItsAppWithTheHashtagAndElseToTheSheet)
{
    const QString clip = options.dataFolder + "/clip.mp4";
    ASSERT_TRUE(Engine::Files::Write(clip, "video"));
    const auto share = [&](ShareNetworks network) {
        ShareRequest()
            .SetText("Look")
            .SetHashTag("#tag")
            .AddFile(clip, true)
            .AddFile("/gone.png", false)
            .Share(network);
    };
    // No Android method is defined yet, so the app is not found and the sheet opens instead. It
    // lists clip.mp4 alone, because /gone.png does not exist.
    share(ShareNetworks::Instagram);
    EXPECT_EQ(TextOf("ShareSheet/fileNames"), "clip.mp4");
    Press("ShareSheet/copyButton");
    // The clipboard stays as it is: another program on the display may still ask for what it holds.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#tag");
    PressBack();
    // A request with neither text nor files opens nothing.
    ShareRequest().Share(ShareNetworks::All);
    EXPECT_FALSE(Find("ShareSheet"));

    QVariantList sent;
    DefineShareMethod("TargetExists", [](const QVariantList&) { return true; });
    DefineShareMethod("Share", [&](const QVariantList& arguments) { return sent = arguments; });
    share(ShareNetworks::Instagram);
    // Instagram gets the hashtag in the place of the text, at index 5, while the request to All
    // below has "Look" there. The missing picture has been left out of both the files and their
    // types.
    EXPECT_EQ(sent, (QVariantList{"com.instagram.android", "", QStringList{clip}, QStringList{"video/mp4"},
                                  "", "#tag", ""}));
    share(ShareNetworks::All);
    EXPECT_EQ(sent.value(5), "Look");

    // The method hands back its own argument, so whatever is given to FindTarget is also the
    // answer it has to take apart.
    DefineShareMethod("FindMatchingTarget", [](const QVariantList& arguments) { return arguments[0]; });
    // The answer is split at the first '>', so the second part may hold more of them. Both parts
    // must be there and not empty.
    EXPECT_EQ(ShareRequest::FindTarget("app>a>b"), (ShareRequest::Target{"app", "a>b"}));
    for (const char* answer : {"", "app", ">a", "app>"})
        EXPECT_FALSE(ShareRequest::FindTarget(answer)) << answer;
}

TEST_F(CaptureTest, OpenFolderShowsTheSharedFilesAmongTheSavedPictures)
{
    const auto& opener = Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
    QDir album = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Brimlow";
    // Files left in the album by another test would change the listing at the end.
    album.removeRecursively();
    const QString picture = options.dataFolder + "/Brimlow_9_30_5.png";
    const QString clip = options.dataFolder + "/clip.mp4";
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture) && Engine::Files::Write(clip, "video"));
    // The same picture saved before, and an older video of the same name.
    ASSERT_TRUE(album.mkpath(".") && QFile::copy(picture, album.filePath("Brimlow_9_30_5.png")));
    ASSERT_TRUE(Engine::Files::Write(album.filePath("clip.mp4"), "another day's video"));

    // The second round must add nothing. The picture is already there with the same content, and
    // the clip is found again under the name it got in the first round, "clip (2).mp4", since the
    // older clip.mp4 differs and must not be overwritten.
    for (int press = 0; press < 2; ++press) {
        ShareRequest().AddFile(picture, false).AddFile(clip, true).Share(ShareNetworks::All);
        Press("ShareSheet/openFolderButton");
        PressBack();
        Advance(0.5);
    }
    EXPECT_EQ(opener.opened, QStringList(2, QUrl::fromLocalFile(album.path()).toString()));
    EXPECT_EQ(album.entryList(QDir::Files), QStringList({"Brimlow_9_30_5.png", "clip (2).mp4", "clip.mp4"}));
    EXPECT_TRUE(QFile::exists(picture)) << "the share keeps its own file";
}

class ShareFlowTest : public OnlineTest
{
protected:
    void SetUp() override
    {
        // Provided before the launch, so the lobby meets the fake gallery from its start. The
        // pointer is kept to set the permission and the answer to a request for it.
        gallery = &Platform::Provide<Platform::IGallery, FakeGallery>();
        album.removeRecursively();
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
    }

    FakeGallery* gallery = nullptr;
    QDir album = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Brimlow";
};

TEST_F(ShareFlowTest, ThePatternMenuSaysSavedOnlyWhenItWas)
{
    constexpr int kPattern = 101;
    ASSERT_TRUE(AdvanceUntil([] { return MenuController::instance->GetPatternMeta(kPattern) != nullptr; }));
    MenuController::instance->OpenPatternMenu(MenuController::instance->GetPatternMeta(kPattern), true);
    // Sets what the gallery allows now and what the player will answer if asked, then returns the
    // toast. The blocker has to be gone after each outcome.
    const auto save = [this](PermissionState permission, PermissionState answer) {
        gallery->permission = permission;
        gallery->answerWhenAsked = answer;
        Press("PatternMenu/saveButton");
        Advance(1);
        EXPECT_FALSE(Find("blocker"));
        return TextOf("toast");
    };
    using enum PermissionState;

    // A plain file at the album's path keeps the folder from being made, so saving fails although
    // the permission is granted.
    ASSERT_TRUE(Engine::Files::Write(album.path(), "a file where the album belongs"));
    EXPECT_EQ(save(Granted, Granted), "Faild to save to gallery");
    QFile::remove(album.path());
    EXPECT_EQ(save(ShouldAsk, Denied), "Access to gallery denied");
    EXPECT_EQ(save(ShouldAsk, Granted), "Saved to gallery");
    save(Granted, Granted);
    save(Denied, Granted);
    // A permission that was already denied brings up a window of its own.
    EXPECT_TRUE(Find("CameraPermission"));

    // Of the five presses only the third and fourth saved anything.
    EXPECT_EQ(album.entryList({"*.png"}).size(), 2);
    EXPECT_EQ(QDir(options.dataFolder).entryList({"*.png"}).size(), 1) << "the first picture is used again";
    // The event is logged for each press, including the three that saved nothing.
    EXPECT_EQ(AnalyticsLog("firebase").filter(R"("shared_to":"CameraRoll")").size(), 5);
}

TEST_F(ShareFlowTest, AVideoIsWholeOrToldAsNotMadeAndTheFilesGoWithTheWindow)
{
    const QDir data(options.dataFolder);
    // The pattern "*.mp4*" also matches names ending in .part, so a video left unfinished would
    // show up in the list.
    const auto files = [&] { return data.entryList({"*.mp4*", "*.png"}, QDir::Files); };
    ASSERT_TRUE(
        Engine::Files::Write(data.filePath("Brimlow_2026_12_31_10_00_00.mp4.part"), "a video cut short"));
    auto* flow =
        Make<CaptureAndShare>("ShareFlow { captureSize: Qt.size(64, 48); target: " + kRedTarget + " }");
    const auto make = [&](PostShareAction type, bool video) {
        flow->SetType(type);
        video ? flow->ShareVideo() : flow->ShareScreenShot();
        // The blocker stays up for as long as the capture runs, so its going marks the end. The
        // extra half second is for what follows.
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("blocker"); }));
        Advance(0.5);
    };

    make(PostShareAction::CameraRoll, true);
    EXPECT_EQ(TextOf("toast"), "Saved to gallery");
    make(PostShareAction::CameraRoll, false);
    const QStringList made = files();
    ASSERT_EQ(made.filter(QRegularExpression(R"(^Brimlow_[\d_]+\.mp4$)")).size(), 1)
        << made.join(' ').toStdString();
    // Two files, one video and one picture, also mean that the .part file written at the start has
    // been cleared away.
    ASSERT_EQ(made.size(), 2) << made.join(' ').toStdString();
    EXPECT_GT(VideoFile::Decode(data.filePath(made.filter(".mp4").value(0))).frameCount, 100);
    EXPECT_EQ(album.entryList(QDir::Files).size(), 2);

    // The gallery has its copies, while an app that was given the picture may still read it.
    make(PostShareAction::ShareFileAndText, false);
    ASSERT_TRUE(WaitFor("ShareSheet"));
    PressBack();
    flow->setVisible(false);
    flow->setVisible(true);
    // Hiding the window removes the video, which only the gallery was given. The picture stays
    // because it has also gone to the share sheet.
    EXPECT_EQ(files(), made.filter(".png"));

    // Folders where the next videos would go.
    const QDateTime now = Engine::Time::LocalNow();
    // The name of a video holds the second in which it is made. Ten folders cover any start within
    // the next ten seconds, and a file cannot be opened where a folder has its name.
    for (int second = 0; second < 10; ++second) {
        const QString name = now.addSecs(second).toString("'Brimlow_'yyyy_MM_dd_HH_mm_ss'.mp4.part'");
        ASSERT_TRUE(data.mkpath(name));
    }
    make(PostShareAction::CameraRoll, true);
    EXPECT_EQ(TextOf("toast"), "Your video could not be made");
    // The listing takes files only, so the ten folders do not appear in it and no remains of the
    // failed video do either.
    EXPECT_EQ(files(), made.filter(".png"));
    EXPECT_EQ(album.entryList(QDir::Files).size(), 2);
}

TEST_F(ShareFlowTest, TheCapturesThatEarlierRunsSharedOrLeftGoAndThisRunsSharedOnesStay)
{
    const QDir data(options.dataFolder);
    // The two forms of name a capture can have here: with the time alone, and with the date before
    // it.
    const QStringList earlier{"Brimlow_10_00_00.png", "Brimlow_2026_12_31_10_00_00.mp4"};
    for (const QString& name : earlier)
        ASSERT_TRUE(Engine::Files::Write(data.filePath(name), "an earlier run's capture"));
    ASSERT_TRUE(Engine::Files::Write(data.filePath("Holiday.png"), "not a capture"));

    auto* flow =
        Make<CaptureAndShare>("ShareFlow { captureSize: Qt.size(64, 48); target: " + kRedTarget + " }");
    // Checked right after the window is made: the sweep happens then, and it goes by the name, so
    // Holiday.png is kept.
    EXPECT_EQ(data.entryList({"*.png", "*.mp4"}, QDir::Files), QStringList{"Holiday.png"});

    flow->SetType(PostShareAction::ShareFileAndText);
    flow->ShareScreenShot();
    ASSERT_TRUE(WaitFor("ShareSheet"));
    PressBack();
    flow->setVisible(false);
    flow->setVisible(true);
    EXPECT_EQ(data.entryList({"Brimlow_*.png"}, QDir::Files).size(), 1) << "shared in this run";
}

TEST_F(ShareFlowTest, TheBlockerGoesOnEveryWayOutAndAnotherCaptureIsLeftAlone)
{
    // Without a target neither button can start a capture, yet each has to leave the screen free.
    auto* untargeted = Make<CaptureAndShare>("ShareFlow {}");
    for (const char* button : {"pictureButton", "videoButton", "closeButton"}) {
        untargeted->SetType(PostShareAction::ShareFileAndText);
        Press(QString("ShareFlow/") + button);
        EXPECT_FALSE(Find("blocker")) << button;
    }

    bool otherEnded = false;
    // Takes the one place for a recording, so that the flow's own request below is refused.
    ObjectCapture::RecordVideo(
        Make<CaptureTarget>(kRedTarget), {64, 48}, 0.5, [&](const QString&) { otherEnded = true; }, {},
        false);
    auto* flow =
        Make<CaptureAndShare>("ShareFlow { captureSize: Qt.size(64, 48); target: " + kRedTarget + " }");
    flow->SetupAction = [](QQuickItem*, bool) {};
    flow->SetType(PostShareAction::ShareFileAndText);
    flow->ShareVideo();
    EXPECT_FALSE(Find("blocker"));
    // The other recording must run to its end; the refused flow may clear its own blocker but not
    // cancel what it did not start.
    EXPECT_TRUE(AdvanceUntil([&] { return otherEnded; }));

    flow->ShareVideo();
    Advance(0.5);
    // Hiding the window in the middle of its own recording cancels it. Neither a sheet nor a
    // blocker may turn up afterwards, even once the window shows again.
    flow->setVisible(false);
    flow->setVisible(true);
    Advance(0.5);
    EXPECT_FALSE(Find("blocker") || Find("ShareSheet") || ObjectCapture::instance);

    // The flow has to work again after the refusal and the cancelled recording. No text was set,
    // so the sheet shows the default one.
    flow->ShareScreenShot();
    ASSERT_TRUE(WaitFor("ShareSheet"));
    EXPECT_EQ(TextOf("sharedText"), "I stitched this in Brimlow!");
}

} // namespace
