/*
 * Plays through the settings window of a launched game and what can be reached from it: links,
 * clipboard, sharing, sign-in, support, style, language and help, and then the debug overlay. The
 * fixture launches as a returning player with a recorder in place of the platform's link opener,
 * so links.opened tells what would have left the game. Tests press controls by name, let time
 * advance while windows come and go, and read texts, pixels, files or preferences. The debug tests
 * extend the same fixture with a two-finger gesture that opens their overlay.
 */
#include "backend/account/UserManager.h"
#include "backend/boot/GLOBAL.h"
#include "backend/config/GeneralGameConfig.h"
#include "backend/support/SupportListView.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "framework/audio/AudioManager.h"
#include "framework/debug/CheatActivator.h"
#include "framework/debug/DebugLogHandler.h"
#include "framework/settings/Localization.h"
#include "framework/settings/SelectLanguageView.h"
#include "framework/settings/SettingsView.h"
#include "framework/windows/PopUpManager.h"
#include "lobby/library/MenuController.h"
#include "lobby/share/ShareRequest.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "support/BoardPlayer.h"
#include "support/OnlineTest.h"
#include "support/RecordingOpener.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

using namespace testing;
using namespace Tessaly::UI::Stitch;
using Tessaly::Stitch::UI::MenuController;

namespace {

QString DeviceId()
{
    return Platform::Get<Platform::IDevice>().UniqueIdentifier();
}

// A file that cannot be read gives an empty text, so a comparison with "" also holds for a file
// not yet written. The result is a std::string because the string matchers work on that.
std::string Contents(const QString& path)
{
    return Engine::Files::Read(path).value_or("").toStdString();
}

class SettingsTest : public OnlineTest
{
protected:
    SettingsTest()
    {
        // The promotions have to go before the launch, so that the game finds none when it starts.
        backend.ClearPromotions();
        LaunchAs(Player::Returning);
    }

    // Reads the newest link, so a link must have been opened before. Full decoding turns "%20"
    // into a space and "%2B" into a plus.
    std::string MailPart(const QString& name) const
    {
        return QUrlQuery(QUrl(links.opened.last())).queryItemValue(name, QUrl::FullyDecoded).toStdString();
    }

    // Member initialisers run before the constructor's body, so the recorder is in place when
    // LaunchAs starts the game.
    RecordingOpener& links = Platform::Provide<Platform::ILinkOpener, RecordingOpener>();
};

TEST_F(SettingsTest, EachControlDoesItsJob)
{
    Press("settingsButton");
    Press("soundToggle");
    // Both settings start switched on. Checking the music after the sound button shows that the
    // two do not share one switch.
    EXPECT_FALSE(*AudioManager::SoundEnabled);
    EXPECT_TRUE(*AudioManager::MusicEnabled);
    Press("musicToggle");
    EXPECT_FALSE(*AudioManager::MusicEnabled);
    EXPECT_EQ(TextOf("versionLabel"), "Brimlow " + Engine::App::Version() + " English Android");

    for (const char* button : {"faqButton", "fanPageButton", "rateButton"})
        Press(button);
    // The links stand in the order of the presses: the help page on disk, the fan page, the store
    // entry.
    EXPECT_THAT(links.opened,
                ElementsAre(QUrl::fromLocalFile(Engine::App::DataFolder() + "/help/help.html").toString(),
                            "https://example.com/brimlow/fans", "market://details?id=com.tessaly.brimlow"));

    Press("copyIdButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), UserManager::Info().userId);
    EXPECT_TRUE(ShowsText("Player ID copied"));

    Press("inviteButton");
    ASSERT_TRUE(WaitFor("ShareSheet"));
    EXPECT_THAT(TextOf("sharedText").toStdString(), StartsWith("http"));
    EXPECT_EQ(TextOf("ShareSheet/subject"), "Brimlow · sharing");
    // The sheet has to be gone before the next press can reach the settings beneath it.
    PressBack();
    Advance(0.5);

    // Both windows have a button of this name, so the name of the window goes in front of it.
    Press("Settings/signInButton");
    Press("LocalSignIn/signInButton");
    // The label changes only when the sign-in has gone through, which takes some time, so it is
    // awaited.
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("Settings/signInButton") == "Sign out"; }));
    Press("Settings/signInButton");
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("Settings/signInButton") == "Sign in"; }));

    // The language changes while the settings are open; the next share already takes its subject
    // from the new one.
    Localization::instance->SetCurrentLanguage("German");
    Press("inviteButton");
    ASSERT_TRUE(WaitFor("ShareSheet"));
    EXPECT_EQ(TextOf("ShareSheet/subject"), "Brimlow · Teilen");
}

TEST_F(SettingsTest, AToastCoversNoButtonOfTheLobbyAndKeepsOffTheSettingsAndTheShareSheet)
{
    // Compares rectangles in scene coordinates, since toast and buttons sit under different
    // parents. The toast must lie wholly on the screen and meet none of the named items. An ASSERT
    // here ends only this lambda, and the test goes on.
    const auto expectClear = [this](const QStringList& buttons) {
        const QQuickItem* toast = Find("toast");
        ASSERT_TRUE(toast);
        const QRectF shown = toast->mapRectToScene(toast->boundingRect());
        EXPECT_TRUE(QRectF(QPointF(), Engine::Stage::Instance().ScreenSize()).contains(shown));
        for (const QString& name : buttons) {
            const QQuickItem* button = Find(name);
            ASSERT_TRUE(button) << name.toStdString();
            EXPECT_FALSE(shown.intersects(button->mapRectToScene(button->boundingRect())))
                << name.toStdString();
        }
    };
    // The share sheet gets a real image file, written before the loop because each pass shares it.
    const QString picture = options.dataFolder + "/shared.png";
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));

    // The sizes run from a tall, narrow screen to a 3:4 tablet, as the room beside the buttons
    // differs with the shape.
    for (const QSize size : {QSize(540, 960), QSize(540, 1170), QSize(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        Resize(size);
        // The lobby's cards are large enough to be read and pressed beside a toast, its buttons are not.
        PopUpManager::ShowInfoField("https://example.com/brimlow/fans", 2);
        Advance(0.5);
        expectClear({"btnBalance", "settingsButton", "catalogueButton", "profileButton"});
        Advance(2);

        // An address is shown when nothing opens it.
        Press("settingsButton");
        PopUpManager::ShowInfoField("https://example.com/brimlow/fans", 2);
        Advance(0.5);
        expectClear({"signInButton", "copyIdButton", "fanPageButton", "inviteButton", "rateButton",
                     "Settings/windowCard"});
        PressBack();
        Advance(0.5);

        // The toast comes after the sheet, so it must find its place with the sheet already open.
        ShareRequest().SetText("Look").AddFile(picture, false).Share(ShareNetworks::All);
        PopUpManager::ShowInfoField("file://" + QDir::homePath() + "/Pictures/Brimlow", 2);
        Advance(0.5);
        expectClear({"ShareSheet/openFolderButton", "ShareSheet/copyButton", "ShareSheet/closeButton",
                     "ShareSheet/windowCard"});
        PressBack();
        Advance(2);
    }
}

TEST_F(SettingsTest, TheSupportMailNamesThePlayerAndItsLogArrives)
{
    // Logged before the press, so that the line is in the log that goes out with the mail.
    GLOBAL::Log("before the mail");
    Press("settingsButton");
    Press("mailButton");
    Advance(0.5);

    const QString userId = UserManager::Info().userId;
    ASSERT_EQ(links.opened.size(), 1);
    // Spaces must be written as "%20": in a mailto address a plus is a plain character, and the
    // mail would show it.
    EXPECT_THAT(links.opened[0].toStdString(),
                AllOf(StartsWith("mailto:support@example.com?subject=Support%20"), Not(HasSubstr("+"))));
    EXPECT_THAT(MailPart("body"),
                EndsWith((" \n" + userId + " \nNP \n" + Engine::App::Version()).toStdString()));
    // The log does not travel in the mail. It reaches the backend as a file named after the
    // player, in a folder of the same name.
    EXPECT_THAT(Contents(backend.DataFolder() + "/uploads/" + userId + "/" + userId + ".txt"),
                HasSubstr("before the mail"));

    // The space becomes %20, the plus %2B and the ampersand %26; a bare ampersand would end the
    // mail field it stands in.
    EXPECT_EQ(SettingsView::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
    // A segment without a short form comes back unchanged.
    EXPECT_EQ(SettingsView::getSegmentAbbreviation("whale"), "whale");
}

TEST_F(SettingsTest, TheSupportFormOnlyClearsAndItsMailHidesTheDeviceId)
{
    Press("settingsButton");
    Press("supportButton");
    ASSERT_TRUE(WaitFor("inputMessage"));
    EXPECT_FALSE(Find("indicator"));
    Find("inputMessage")->setProperty("text", "Hello");
    Find("inputMail")->setProperty("text", "player@example.com");
    Press("sendButton");
    // The joined text is empty only if both fields are, so one comparison covers the two.
    EXPECT_EQ(TextOf("inputMessage") + TextOf("inputMail"), "");
    EXPECT_THAT(links.opened, IsEmpty());

    Press("emailButton");
    ASSERT_EQ(links.opened.size(), 1);
    EXPECT_EQ(MailPart("subject"), "Support");
    // Only the first four characters of the id go out: "abcd1234" would appear as "udid:abcd...".
    EXPECT_THAT(MailPart("body"), EndsWith("udid:" + DeviceId().left(4).toStdString() + "..."));

    Press("messagesButton");
    ASSERT_TRUE(WaitFor("noMessages"));
    auto* list = Find<Support::SupportListView>("SupportMessages");
    list->ShowMessages({{.Id = 1, .Title = "Hello", .Body = "Your coins are back.", .Date = "1 May"}});
    QQuickItem* row = Find("Message");
    // The second list has the same id but no texts. The row must stay the same item and keep its
    // first content, which is why the body opened below is still the old one.
    list->ShowMessages({{.Id = 1}});
    EXPECT_EQ(Find("Message"), row);
    EXPECT_FALSE(Find("noMessages") || Find("removeButton"));
    Press("readMoreButton");
    EXPECT_EQ(TextOf("openedMessage/txtBody"), "Your coins are back.");

    // The windows lie on top of each other and the back key closes the topmost, so the names run
    // from the top down.
    for (const char* window : {"openedMessage", "SupportMessages", "Support"}) {
        EXPECT_TRUE(Find(window)) << window;
        PressBack();
        Advance(0.5);
        EXPECT_FALSE(Find(window)) << window;
    }
}

TEST_F(SettingsTest, TheStyleSwitchReloadsTheLobbyInTheOtherLookAndBack)
{
    // Opens the settings each time, because the reload closes them. The lobby counts as back when
    // its "First Stitches" item is there. The pixel near the corner stands for the background of
    // the look.
    const auto switchStyle = [this] {
        Press("settingsButton");
        Press("styleToggle");
        Advance(1);
        EXPECT_TRUE(WaitFor("First Stitches"));
        EXPECT_FALSE(Find("Settings"));
        return Screenshot().pixelColor(2, 2);
    };
    const QColor linen = Screenshot().pixelColor(2, 2);
    const QColor gingham = switchStyle();
    // The looks are told apart by which of red and blue is stronger, not by exact colours. Only
    // the way back has to give the first colour exactly.
    EXPECT_GT(linen.red(), linen.blue());
    EXPECT_LT(gingham.red(), gingham.blue());
    EXPECT_EQ(switchStyle(), linen);
}

TEST_F(SettingsTest, TheChosenStyleIsKeptForTheNextLaunchFromItsFirstFrame)
{
    const auto isGingham = [](QColor color) { return color.red() < color.blue(); };
    // Open starts a run without launching the game, so the window's colour is read before the game
    // has drawn anything. One step after Launch gives the first frame, which must show the splash.
    // The lambda then waits until the splash has gone, so that a later screenshot shows the lobby.
    const auto relaunch = [this] {
        Open();
        std::array looks{Engine::Stage::Instance().Window()->color(), QColor()};
        Launch();
        Step();
        EXPECT_TRUE(Find("SplashScreen"));
        looks[1] = Screenshot().pixelColor(2, 2);
        EXPECT_TRUE(WaitForStage(LaunchStages::Done));
        EXPECT_TRUE(AdvanceUntil([this] { return !Find("SplashScreen"); }));
        return looks;
    };

    Press("settingsButton");
    Press("styleToggle");
    Advance(1);
    const auto [window, splash] = relaunch();
    EXPECT_TRUE(isGingham(window));
    EXPECT_TRUE(isGingham(splash));
    EXPECT_TRUE(isGingham(Screenshot().pixelColor(2, 2)));
    Press("settingsButton");
    // The switch must agree with the look. The settings stay open for the press that follows.
    EXPECT_TRUE(Find("styleToggle")->property("on").toBool());

    // The second round goes the other way, so a look that is simply fixed at launch would fail one
    // of the two.
    Press("styleToggle");
    Advance(1);
    const auto [linenWindow, linenSplash] = relaunch();
    EXPECT_FALSE(isGingham(linenWindow));
    EXPECT_FALSE(isGingham(linenSplash));
    EXPECT_FALSE(isGingham(Screenshot().pixelColor(2, 2)));
}

TEST_F(SettingsTest, TheLanguageChangesAtOnceAndIsKeptForTheNextLaunch)
{
    const auto openLanguages = [this] {
        Press("settingsButton");
        Press("languageButton");
        EXPECT_TRUE(WaitFor("LanguageSelect"));
    };
    // Works only while the language window is open, as the entries named after the languages exist
    // only there.
    const auto isOn = [this](const char* language) { return Find(language)->property("on").toBool(); };

    openLanguages();
    EXPECT_TRUE(isOn("English"));
    Press("German");
    EXPECT_TRUE(ShowsText("Sprache")) << "at once";
    EXPECT_TRUE(isOn("German"));
    EXPECT_FALSE(isOn("English"));

    // No button leads to an unknown language, so the view is called directly. It logs the name and
    // keeps the choice.
    Find<SelectLanguageView>("LanguageSelect")->SetLanguage("Klingon");
    EXPECT_EQ(console.Count("LanguageSelectView: No such language: Klingon"), 1);
    EXPECT_TRUE(isOn("German"));
    Press("LanguageSelect/doneButton");
    Advance(0.5);

    // After the relaunch the windows are found as before, because object names do not change with
    // the language.
    Relaunch();
    openLanguages();
    EXPECT_TRUE(isOn("German"));
    EXPECT_TRUE(ShowsText("Sprache"));
    Press("Spanish");
    EXPECT_TRUE(ShowsText("Idioma"));
    Press("English");
    EXPECT_TRUE(ShowsText("Language"));
}

TEST_F(SettingsTest, TheHelpComesWithTheGameAndTheGameShowsItWhenNothingOpensIt)
{
    Press("settingsButton");
    Press("faqButton");
    ASSERT_EQ(links.opened.size(), 1);
    // The link points to a page on disk, so its text can be read back and checked without a
    // browser.
    EXPECT_THAT(Contents(QUrl(links.opened[0]).toLocalFile()),
                AllOf(StartsWith("<!DOCTYPE html>"), HasSubstr("<h2>Play modes</h2>"),
                      HasSubstr("<b>Block</b>: Keeps the board where you put it"),
                      HasSubstr("12 cells across")));
    EXPECT_TRUE(Find("Settings")) << "the browser has the page";

    // The recorder now reports that nothing opened the link, though it still notes the attempt.
    // The game has to show the help in its own window.
    links.opens = false;
    Press("faqButton");
    ASSERT_TRUE(WaitFor("Help"));
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("Settings"); }));
    // The 12 is the same as in the page on disk: both texts have the radius of the bomb filled in.
    const char* const bomb =
        "Tap it, then tap an empty cell: every cell in a circle 12 cells across is stitched in "
        "its right colour. Each tap uses one bomb; tap the bomb again to put it away.";
    for (const char* text : {"Boosters", "Easy", "Hold", "Block", bomb})
        EXPECT_TRUE(ShowsText(text)) << text;
    // The page is longer than the window: its last button is reached by scrolling.
    Wheel(CentreOf(Find("Help/helpSection1")), -30);
    // Either way out of the help leads back to the settings.
    Press("Help/doneButton");
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("Help"); }));
    EXPECT_TRUE(WaitFor("Settings"));

    // Both forms of the help follow the language: the window and the page that is offered first.
    Localization::instance->SetCurrentLanguage("German");
    Press("faqButton");
    ASSERT_TRUE(WaitFor("Help"));
    EXPECT_TRUE(ShowsText("Spielmodi"));
    EXPECT_THAT(Contents(QUrl(links.opened.last()).toLocalFile()), HasSubstr("<h2>Spielmodi</h2>"));
    Press("Help/closeButton");
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("Help"); }));
    EXPECT_TRUE(WaitFor("Settings"));
    PressBack();
    EXPECT_TRUE(AdvanceUntil([this] { return !Find("Settings"); }));

    // An operator's own page comes first.
    GeneralConfig config = GeneralGameConfig::Instance().Value();
    config.FaqUrl = "https://help.example.org/brimlow";
    GeneralGameConfig::Instance().SetValue(config);
    // Links open again, so the press ends with the operator's address and needs no help window.
    links.opens = true;
    Press("settingsButton");
    Press("faqButton");
    EXPECT_EQ(links.opened.last(), config.FaqUrl);
}

// Adds the gesture that opens the debug overlay: one finger drags from kStart to kHeld and stays
// down while a second taps at kTapped. Touch is given all the fingers that are down, so {held,
// kTapped} followed by {held} is one tap, and an empty list lifts everything.
class DebugToolsTest : public SettingsTest
{
protected:
    static constexpr QPointF kStart{40, 40};
    static constexpr QPointF kHeld{90, 40};
    static constexpr QPointF kTapped{180, 40};

    void StartDrag()
    {
        Touch({kStart});
        Touch({kHeld});
    }

    // held must be where the first finger already is; another point would move that finger along
    // with the tap.
    void TapWhileHolding(int times, QPointF held = kHeld)
    {
        for (int tap = 0; tap < times; ++tap) {
            Touch({held, kTapped});
            Touch({held});
        }
    }

    /// Everything in the backend's files.
    std::string StoredByBackend() const
    {
        // The files are joined without a separator and in no fixed order, which suits a search for
        // a piece of text and nothing finer.
        std::string stored;
        QDirIterator files(backend.DataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            stored += Contents(files.next());
        return stored;
    }

    void OpenOverlay()
    {
        StartDrag();
        TapWhileHolding(10);
        Touch({});
    }
};

TEST_F(DebugToolsTest, TheOverlayOpensAtTheTenthTapOfOneDrag)
{
    // The finger goes down at kHeld and never moves, so ten taps beside it count for nothing.
    Touch({kHeld});
    TapWhileHolding(10);
    Touch({});
    EXPECT_FALSE(Find("DebugOverlay")) << "without a drag";

    // Nine taps in each of two drags make 18, but lifting the finger starts the count again.
    StartDrag();
    TapWhileHolding(9);
    Touch({});
    StartDrag();
    TapWhileHolding(9);
    EXPECT_FALSE(Find("DebugOverlay")) << "a new drag counts anew";
    // After nine taps the held finger moves on to x = 400. The tenth tap must not count from
    // there.
    Touch({{400, 40}});
    TapWhileHolding(1, {400, 40});
    Touch({});
    EXPECT_FALSE(Find("DebugOverlay")) << "the drag has left";

    OpenOverlay();
    ASSERT_TRUE(Find("DebugOverlay"));
    Advance(1.2);
    // The current rate may read 60 or 61, while the mean has to be exactly 60.
    EXPECT_THAT(TextOf("rate").toStdString(), MatchesRegex("fps:6[01]"));
    EXPECT_EQ(TextOf("meanRate"), "FPS 60.00");
    EXPECT_THAT(TextOf("memory").toStdString(), MatchesRegex("MB [1-9][0-9]+"));

    GLOBAL::Log("<b>older", LogType::Warning);
    GLOBAL::Log("newer", LogType::Error);
    Press("updateLogButton");
    // The newest line comes first, errors in red and warnings in blue. The field keeps the message
    // as it was logged, with its tag.
    EXPECT_THAT(TextOf("cheatActivator").toStdString(),
                MatchesRegex("<color=red>[^\n]*newer</color>\n<color=blue>[^\n]*<b>older</color>\n.*"));
    // In the shown log the message's own tags are escaped; otherwise "<b>" would turn the rest
    // bold instead of being read.
    EXPECT_THAT(TextOf("logText").toStdString(), HasSubstr("&lt;b&gt;older</font>"));
    Press("hideButton");
    EXPECT_FALSE(Find("DebugOverlay"));

    // With a mouse the held left button stands for the dragging finger and right clicks for the
    // taps. The check inside the loop runs before each click, so the overlay may appear at the
    // tenth and no earlier.
    QQuickWindow* window = Engine::Stage::Instance().Window();
    QTest::mousePress(window, Qt::LeftButton, {}, kStart.toPoint());
    QTest::mouseMove(window, kHeld.toPoint());
    for (int click = 0; click < 10; ++click) {
        EXPECT_FALSE(Find("DebugOverlay"));
        QTest::mouseClick(window, Qt::RightButton, {}, kHeld.toPoint());
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, kHeld.toPoint());
    EXPECT_TRUE(Find("DebugOverlay")) << "with a mouse";
}

TEST_F(DebugToolsTest, TheToolsRebuildTheCurrentPatternAndTheCheatFillsIt)
{
    OpenOverlay();
    auto* cheats = Find<CheatActivator>("cheatActivator");
    // No pattern has been opened yet. The setters, Apply and SendPatternData must all be harmless
    // then and start no game.
    cheats->SetWidth("20");
    cheats->SetColorsAmount("3");
    cheats->Apply();
    cheats->SendPatternData();
    Advance(0.5);
    EXPECT_FALSE(MenuController::instance->IsGame());
    EXPECT_FALSE(MenuController::instance->CurrentMeta);
    EXPECT_FALSE(Find("applyButton")) << "the tools wait for a pattern";

    MenuController::instance->OpenGame(601, {}, nullptr, true);
    ASSERT_TRUE(WaitFor("cheatBooster"));
    const PatternMetaPtr meta = MenuController::instance->CurrentMeta;
    // None of these is a usable size: empty, zero, negative, letters, and a number beyond the
    // range of a 32-bit int. The pattern keeps its 68 by 60.
    for (const char* text : {"", "0", "-4", "wide", "99999999999"}) {
        cheats->SetWidth(text);
        cheats->SetHeight(text);
        cheats->SetColorsAmount(text);
    }
    EXPECT_THAT(std::tie(meta->Width, meta->Height), FieldsAre(68, 60));
    // The width follows the height in the pattern's proportions: 68 * 30 / 60 = 34. Rounding down
    // may turn a value just under 34 into 33, so both pass.
    cheats->SetHeight("30");
    EXPECT_THAT(std::tie(meta->Width, meta->Height), FieldsAre(AnyOf(33, 34), 30)) << "rounded down";
    Press("hideButton");
    EXPECT_FALSE(Find("cheatBooster"));
    Press("exitButton");
    Advance(1);

    // A game opened and left again leaves a current pattern behind, so the tools can be used from
    // the lobby and Apply leads back into a game.
    MenuController::instance->OpenGame(101);
    ASSERT_TRUE(WaitFor("GamePlay"));
    MenuController::instance->OpenLobby();
    Advance(1);
    OpenOverlay();
    cheats->SetWidth("12");
    cheats->SetColorsAmount("3");
    Press("applyButton");
    ASSERT_TRUE(WaitFor("cheatBooster"));
    // The board must have come to rest before its data is read and the next button is pressed.
    BoardPlayer(*this).WaitForRest();
    const PatternData& cells = *MenuController::instance->CurrentPatternData;
    EXPECT_EQ(cells.Width, 12);
    EXPECT_EQ(TextOf("heightField").toInt(), cells.Height);
    // Three colours have the indices 0 to 2.
    EXPECT_LE(std::ranges::max(cells.Pixels), 2);
    Press("sendPatternButton");
    Advance(0.5);
    // The search text has no space after the colon, as the pattern is stored in compact JSON.
    EXPECT_THAT(StoredByBackend(), HasSubstr(R"("Width":12)"));

    Press("cheatBooster");
    EXPECT_TRUE(AdvanceUntil([this] { return TextOf("percentLabel") == "99%"; }))
        << TextOf("percentLabel").toStdString();
    Press("clearCacheButton");
    EXPECT_FALSE(QDir(Engine::App::DataFolder()).exists("PatternsData"));
    // The key must exist before the press, or its absence afterwards would prove nothing.
    ASSERT_TRUE(Engine::Preferences::Has("UserIdCached"));
    Press("clearPreferencesButton");
    EXPECT_FALSE(Engine::Preferences::Has("UserIdCached"));
}

TEST_F(DebugToolsTest, TheConsoleReachesItsFileOnPauseAndQuitWithoutTheDeviceId)
{
    auto* recorder =
        Engine::FindInChildren<Tessaly::Debuging::DebugLogHandler>(Engine::Stage::Instance().Canvas());
    const QString path = recorder->GetLogPath();
    // Without a debug build there is no log file, and the empty path is all there is to check.
    if (!Engine::App::IsDebugBuild()) {
        EXPECT_EQ(path, "");
        return;
    }
    GLOBAL::Log("buffered");
    // A logged line waits in memory at first; the pause below brings it to the file.
    EXPECT_EQ(Contents(path), "");
    PauseFor(1);
    EXPECT_THAT(Contents(path), AllOf(StartsWith("Application version: "), HasSubstr("buffered"),
                                      Not(HasSubstr(DeviceId().toStdString()))));

    recorder->ClearLogFile();
    recorder->ConstantSaveToFile(true);
    GLOBAL::Log("at once");
    // The earlier line must not come back after the clearing, so saving has to empty the buffer as
    // well.
    EXPECT_THAT(Contents(path), AllOf(HasSubstr("at once"), Not(HasSubstr("buffered"))));
    EXPECT_EQ(Engine::Preferences::GetFloat("DEBUG_LAST_LAUNCH"), 1);

    // Back to buffering, so that only quitting can bring the last line to the file. The path was
    // copied at the start and outlives the recorder.
    recorder->ConstantSaveToFile(false);
    GLOBAL::Log("last words");
    Quit();
    EXPECT_THAT(Contents(path), HasSubstr("last words"));
}

} // namespace
