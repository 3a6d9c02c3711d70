/*
 * Plays through pop-ups, toasts, sound and music by pressing controls and moving game time on. The
 * window tests queue messages with Say() and read back the order in which they come up. The sound
 * tests add a recording audio service to that fixture and compare its list of clips, while the
 * mixer tests work in real time with SDL and library files.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicManager.h"
#include "framework/windows/OpenPopUp.h"
#include "framework/windows/PopUpManager.h"
#include "game/input/ZoomAndMove.h"
#include "platform/IPermissions.h"
#include "platform/Services.h"
#include "platform/desktop/BesideExecutable.h"
#include "platform/desktop/sound/Mixer.h"
#include "support/ConsoleCapture.h"
#include "support/GameTest.h"
#include "support/HeardAudio.h"
#include "support/QtEnvironment.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTemporaryDir>

#include <thread>

using Tessaly::UI::ZoomAndMove;
using testing::ElementsAre;

namespace {

class WindowQueueTest : public GameTest
{
protected:
    WindowQueueTest() { Make("WindowQueue {}"); }

    static void Say(const QString& key, const QString& text, int priority = 0,
                    std::function<void()> agree = {}, std::function<void()> cancel = {})
    {
        PopUpManager::ShowAlert(PopUpType::SystemMessage, key, false, text, priority, std::move(agree),
                                std::move(cancel));
    }

    /// The messages in the order in which they are shown.
    QStringList ConfirmAll()
    {
        QStringList texts;
        // A failed step ends the loop; a window that could not be confirmed would otherwise keep
        // it going.
        while (PopUpManager::IsShowing() && !HasFailure()) {
            Advance(0.3);
            texts.append(TextOf("messageTxt"));
            Press("confirmBTN");
        }
        return texts;
    }
};

TEST_F(WindowQueueTest, ShowsOneWindowAtATimeByPriorityAndThenByPlace)
{
    ZoomAndMove::CanTouch = true;
    Say("open", "open");
    Say("open", "dropped with its namesake");
    Say("a", "replaced");
    Say("b", "b", -2);
    Say("c", "c", 3);
    Say("d", "d", 7);
    Say("a", "a");
    Say("", "no key");
    PopUpManager::ShowAlert(PopUpType::GDPR, "missing", false, " ", 3);
    EXPECT_FALSE(*ZoomAndMove::CanTouch);

    // The namesake of the window on show is dropped, while a waiting one is replaced. c with 3 and
    // d with 7 keep the order in which they came, a with 0 follows and b with -2 is last. The
    // message without a key and the one with a blank text never come up.
    EXPECT_THAT(ConfirmAll(), ElementsAre("open", "c", "d", "a", "b"));
    EXPECT_TRUE(*ZoomAndMove::CanTouch);
    Advance(0.3);
    EXPECT_FALSE(Find("SystemMessage"));
}

TEST_F(WindowQueueTest, EachWayOutRunsOneAction)
{
    const struct
    {
        QString control;
        bool withCancel;
        QString expected;
    } cases[] = {{"confirmBTN", true, "agree"},
                 {"declineBTN", true, "cancel"},
                 {"closeButton", false, "agree"},
                 {"back", true, "cancel"}};
    for (const auto& [control, withCancel, expected] : cases) {
        // Both actions append, so one that ran twice would show as agreeagree.
        QString ran;
        const std::function<void()> cancel = [&] { ran += "cancel"; };
        Say(
            "key", "text", 0, [&] { ran += "agree"; }, withCancel ? cancel : nullptr);
        Advance(0.3);
        EXPECT_EQ(Find("declineBTN") != nullptr, withCancel);
        control == "back" ? PressBack() : Press(control);
        Advance(0.3);
        EXPECT_EQ(ran, expected);
        EXPECT_FALSE(PopUpManager::IsShowing());
    }
}

TEST_F(WindowQueueTest, AnActionThatClosesItsWindowLeavesTheNextOneOpen)
{
    // The action closes the window and so does the confirm button; the second close must not hit
    // the window that has moved up.
    Say("first", "first", 0, PopUpManager::Close);
    Say("second", "second");
    EXPECT_THAT(ConfirmAll(), ElementsAre("first", "second"));
}

TEST_F(WindowQueueTest, TheToastCountsGameTimeAndANewOneStartsAfresh)
{
    PopUpManager::ShowInfoField("one", 2);
    Advance(1.5);
    // 1.5 s of the first toast's 2 s are gone. The new one must not inherit the last 0.5 s: it is
    // still there after 1.9 s of its own, with the 3 s at scale 0 left out, and gone after 2.4 s.
    PopUpManager::ShowInfoField("two", 2);
    Engine::Time::SetScale(0);
    Advance(3);
    Engine::Time::SetScale(1);
    Advance(1.9);
    EXPECT_EQ(TextOf("toast/infoText"), "two");
    Advance(0.5);
    EXPECT_FALSE(Find("toast"));
}

TEST_F(WindowQueueTest, TheOpenersFollowTheScreenAndThePermission)
{
    struct Refusal : Platform::IPermissions
    {
        Platform::PermissionState Request(const QString&) override
        {
            return Platform::PermissionState::ShouldAsk;
        }
    };
    for (const QString name : {"Shop", "ShopV2", "Import", "CameraPermission"})
        AddTemplate(name, "WindowView { objectName: '" + name + "' }");
    const auto opens = [this](const QString& name) {
        const bool open = Find(name) != nullptr;
        PressBack();
        Advance(0.3);
        return open;
    };

    OpenPopUp::OpenShop(false);
    EXPECT_TRUE(opens("Shop"));
    Resize({768, 1024});
    OpenPopUp::OpenShop(false);
    EXPECT_TRUE(opens("ShopV2"));
    OpenPopUp::OpenImport();
    EXPECT_TRUE(opens("Import"));
    Platform::Provide<Platform::IPermissions, Refusal>();
    OpenPopUp::OpenImport();
    EXPECT_TRUE(opens("CameraPermission"));
}

class SoundTest : public WindowQueueTest
{
protected:
    SoundTest() { Start(); }

    // A second call stands for a new launch: audio then points at a new service.
    void Start()
    {
        audio = &Platform::Provide<Platform::IAudio, HeardAudio>();
        Make<AudioManager>("GameAudio {}")->Init();
    }

    HeardAudio* audio = nullptr;
};

TEST_F(SoundTest, EveryEffectHasAClipAndDropsOthersWhileItPlays)
{
    for (int type = 1; type <= static_cast<int>(SoundsTypes::Completed); ++type) {
        audio->TakePlayed();
        AudioManager::PlayFx(static_cast<SoundsTypes>(type));
        // Asked for while the first effect still plays, so it must leave no entry, even when that
        // effect is Zoom itself.
        AudioManager::PlayFx(SoundsTypes::Zoom);
        const QStringList played = audio->TakePlayed();
        ASSERT_THAT(played, ElementsAre(QMetaEnum::fromType<SoundsTypes>().valueToKey(type)));
        // The clip has to end first, or the next round's own effect would be dropped.
        ASSERT_TRUE(AdvanceUntil([&] { return !audio->sources[played.first()]->IsPlaying(); }, 3));
    }
}

TEST_F(SoundTest, AControlClicksUnlessItSetsOffAnotherEffect)
{
    Say("key", "text");
    Make("Item { PushButton { objectName: 'plain' } }");
    // The pauses let each effect end, as a playing one drops others. Confirming gives remove_4
    // alone, with no Click_1 before it.
    Advance(1);
    Press("plain");
    Advance(1);
    Press("confirmBTN");
    Advance(1);
    EXPECT_THAT(audio->played, ElementsAre("Menu", "show_window", "Click_1", "remove_4"));
}

TEST_F(SoundTest, MusicCrossFadesInASecondAndThenTheOldChannelStops)
{
    // Menu must reach full volume first, or it would not stand at 0.75 a quarter of a second into
    // the fade.
    Advance(1.1);
    AudioManager::PlayMusic(MusicTypes::InGame);
    Advance(0.25);
    EXPECT_NEAR(audio->sources["InGame"]->Volume(), 0.25, 0.03);
    EXPECT_NEAR(audio->sources["Menu"]->Volume(), 0.75, 0.03);
    Advance(0.8);
    EXPECT_EQ(audio->sources["InGame"]->Volume(), 1);
    EXPECT_FALSE(audio->sources["Menu"]->IsPlaying());
}

TEST_F(SoundTest, TheSwitchesSilenceAtOnceAndHoldForTheNextRun)
{
    AudioManager::MuteSounds(true);
    AudioManager::MuteMusic(true);
    EXPECT_FALSE(audio->sources["Menu"]->IsPlaying());

    // The new objects must take up the switches from what was stored. Neither the effect nor the
    // InGame request made while muted may reach the list.
    Open();
    Start();
    AudioManager::PlayFx(SoundsTypes::Stitch);
    AudioManager::PlayMusic(MusicTypes::InGame);
    AudioManager::MuteMusic(false);
    EXPECT_THAT(audio->played, ElementsAre("Menu"));
    EXPECT_EQ(Engine::Preferences::GetInt("MusicEnabled"), 1);
}

TEST_F(SoundTest, APlaylistGoesRoundAndFaultyRequestsLeaveItPlaying)
{
    // The playlist holds places in tracks: 1 is star_2, 9 has no track and is passed over, 0 is
    // star_1, and then it starts again.
    auto* music = Make<Tessaly::Music::MusicManager>(R"(MusicManager {
        playOnAwakeID: 0
        MusicPlaylist { tracks: ["star_1", "star_2"]; playlist: [1, 9, 0] }
        MusicPlaylist {}
    })");
    audio->TakePlayed();
    Step();
    // No playlist has the id -1 or 5, 1 is empty and 0 is already playing. A restart by one of
    // them would list star_2 twice in a row.
    for (const int id : {-1, 5, 1, 0})
        music->StartPlaylist(id);
    ASSERT_TRUE(AdvanceUntil([&] { return audio->played.size() == 3; }));
    EXPECT_THAT(audio->played, ElementsAre("star_2", "star_1", "star_2"));
    EXPECT_EQ(console.Count("MusicController : playlist 5 not found"), 1);
    EXPECT_EQ(console.Count("MusicController : playlist"), 4);

    music->Pause();
    Advance(3);
    EXPECT_EQ(audio->played.size(), 3);
}

TEST(MixerTest, LoadsTheSoundLibraryOnItsThreadAndPlaysThroughTheDevice)
{
    StartQt();
    // SDL's disk driver stands for a sound card: it writes what it plays to a file.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    const QTemporaryDir folder;
    const QString played = folder.filePath("played.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", played.toUtf8());
    const auto heard = [&] {
        const QByteArray samples = Engine::Files::Read(played).value_or(QByteArray());
        return std::ranges::any_of(samples, [](char byte) { return byte != 0; });
    };
    {
        // SDL reads the driver variables when audio is opened, so they are set before the mixer is
        // built, and it is gone before they change again.
        Platform::Mixer mixer;
        mixer.Play(0, ":/assets/sounds/Click_2.ogg", false, 1);
        // At most 100 waits of 30 ms, so 3 s of real time.
        for (int wait = 0; wait < 100 && !heard(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    qputenv("SDL_AUDIODRIVER", driver);
    qunsetenv("SDL_DISKAUDIOFILE");
    EXPECT_TRUE(heard());
}

TEST(MixerTest, ALibraryThatCannotBeLoadedIsNamedAsItWasLookedFor)
{
    StartQt();
    const QString folder = QCoreApplication::applicationDirPath();
    // The first file does not exist; the second does but lacks the entry, and each message must
    // say which it was.
    const struct
    {
        const char* file;
        const char* entry;
        QString said;
    } cases[] = {
        {"libbrimlow-none.so", "Entry",
         "Cannot load the library " + folder + "/libbrimlow-none.so: it does not exist"},
        {"libbrimlow-sound.so", "None",
         "Cannot load the library " + folder + "/libbrimlow-sound.so: it has no None"},
    };
    for (const auto& [file, entry, said] : cases) {
        const ConsoleCapture console;
        QLibrary library;
        EXPECT_FALSE(Platform::LoadBesideExecutable(library, file, entry, "library"));
        EXPECT_EQ(console.Count(said), 1) << console.Lines().join('\n').toStdString();
    }
}

} // namespace
