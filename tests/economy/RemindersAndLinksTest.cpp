/*
 * Checks what reaches a player from outside the game: reminders that come while it is paused, and
 * links that it is opened with. The reminder tests pause the game, move the calendar, deliver what
 * is due and read the collected texts. The link tests start the game from one data folder or
 * another, each standing for a player, and compare coins, since a link may pay once per player and
 * not again.
 */
#include "backend/account/UserManager.h"
#include "economy/ads/IAdsManager.h"
#include "economy/promos/PromoManager.h"
#include "economy/reminders/LocalNotifConfig.h"
#include "engine/core/App.h"
#include "engine/core/Preferences.h"
#include "framework/services/ServiceLocator.h"
#include "platform/Services.h"
#include "platform/desktop/notifications/DesktopNotifications.h"
#include "support/HouseAdPlayer.h"
#include "support/OnlineTest.h"

namespace {

using Platform::DesktopNotifications;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;

class RemindersTest : public OnlineTest
{
protected:
    void LaunchWithTexts(const QStringList& texts)
    {
        // Moves on to the next midnight in UTC: from 18:00, for instance, by 86400 - 64800 = 21600
        // seconds. The short pauses of a test then fall on one day, whatever the hour at which it
        // runs.
        Clock().MoveCalendar(24 * kHour - Engine::Time::UtcNow().time().msecsSinceStartOfDay() / 1000);
        Platform::Provide<Platform::ILocalNotifications, DesktopNotifications>(
            [this](const DesktopNotifications::Entry& entry) { _delivered << entry.text; });
        backend.SetProperty("generalset", "LocalNotificationConfig",
                            Engine::ToJson(LocalNotifConfig{.ReminderTexts = texts}));
        backend.SetConfig("ReloadPauseTime", 100000);
        LaunchAs(Player::Returning);
    }

    /// The reminders that come while the player is away for so long.
    QStringList AwayFor(qint64 seconds)
    {
        Engine::App::SetPaused(true);
        Clock().MoveCalendar(seconds);
        // Delivers before the game resumes, so that just the reminders due during the absence are
        // counted.
        static_cast<DesktopNotifications&>(Platform::Get<Platform::ILocalNotifications>()).DeliverDue();
        Engine::App::SetPaused(false);
        // Hands over the texts and empties the list, so each pause answers for itself.
        return std::exchange(_delivered, {});
    }

private:
    QStringList _delivered;
};

TEST_F(RemindersTest, TheReturnReminderKeepsToItsAllowanceOfADay)
{
    LaunchWithTexts({"A", "B", "C"});
    EXPECT_THAT(AwayFor(10 * kMinute), IsEmpty());
    // The texts come in turn, B and then C, and these two use up the day. Ten minutes away are too
    // short for a reminder.
    EXPECT_THAT(AwayFor(40 * kMinute), ElementsAre("B"));
    EXPECT_THAT(AwayFor(40 * kMinute), ElementsAre("C"));
    // This pause used none of the allowance, so it has none to give back.
    EXPECT_THAT(AwayFor(10 * kMinute), IsEmpty());
    // This pause begins on the day whose allowance is spent, so even 24 hours bring nothing. The
    // next one begins on a new day and starts with B again.
    EXPECT_THAT(AwayFor(24 * kHour), IsEmpty());
    EXPECT_THAT(AwayFor(40 * kMinute), ElementsAre("B"));
}

TEST_F(RemindersTest, TheOtherRemindersComeWithoutReturnTexts)
{
    LaunchWithTexts({});
    Tessaly::ServiceLocator::Get<Tessaly::Ads::IAdsManager>()->ShowRewarded("AlbumBuy", {}, {}, {});
    // The ad is skipped, yet the reminder about the next video still comes within the hour.
    SkipRewardedAd(*this);
    EXPECT_THAT(AwayFor(kHour), ElementsAre("Video to buy ablum is available"));

    const int coins = backend.GetWallet().Coins;
    bool claimed = false;
    PromoManager::UseDaily(false, [&](bool success) { claimed = success; });
    ASSERT_TRUE(AdvanceUntil([&] { return claimed; }));
    EXPECT_EQ(UserManager::Info().currencies.Coins, coins + 50);
    EXPECT_FALSE(UserManager::Info().DailyAvailable());
    // The daily reward was claimed just before, so its reminder is due after 23 hours; the extra
    // second takes the calendar past that.
    EXPECT_THAT(AwayFor(23 * kHour + 1), ElementsAre("Receive your daily reward"));
    EXPECT_THAT(AwayFor(48 * kHour), ElementsAre("Pattern is waiting for your touch"));
}

class LinksTest : public OnlineTest
{
protected:
    // Set before any launch. Without promotions, tutorial or reward panel, the coins after a start
    // change through the link alone.
    LinksTest()
    {
        backend.ClearPromotions();
        backend.SetConfig("ShowTutorial", false);
        backend.SetConfig("ShowRewardWindow", false);
    }

    /// Starts the game of the player whose data folder this is, and answers with their coins a while later.
    int CoinsAfterOpening(const QString& folder, const QString& link)
    {
        // The folder decides who plays: changing it between starts switches players on the same
        // backend.
        options.dataFolder = folder;
        options.link = link;
        Relaunch();
        Advance(4);
        return UserManager::Info().currencies.Coins;
    }

    static constexpr int kStartingCoins = 300;
};

TEST_F(LinksTest, AnInviteRewardsBothPlayersOnce)
{
    const QString host = options.dataFolder;
    // An empty folder makes the guest a new player.
    const QTemporaryDir guest;
    ASSERT_EQ(CoinsAfterOpening(host, {}), kStartingCoins);
    PromoManager::ShowWindow({.PrefabName = "InvitePromo"}, {});
    Press("InvitePromo/confirmButton");
    ASSERT_TRUE(AdvanceUntil([] { return Engine::Preferences::Has("inviteLink"); }));
    QString link;
    // Answers within the call with the link stored earlier, which is why link can be read on the
    // next line and the text given here has no effect.
    PromoManager::CreateLink("invite", "ignored", [&](const QString& stored) { link = stored; });
    ASSERT_TRUE(link.startsWith("https://links.example.com/"));
    ASSERT_TRUE(WaitFor("ShareSheet"));
    EXPECT_EQ(TextOf("ShareSheet/sharedText"), link);
    EXPECT_EQ(TextOf("ShareSheet/subject"), "Brimlow · sharing");

    EXPECT_EQ(CoinsAfterOpening(host, link), kStartingCoins) << "their own link";
    EXPECT_EQ(CoinsAfterOpening(guest.path(), link), kStartingCoins + 200);
    EXPECT_EQ(CoinsAfterOpening(guest.path(), link), kStartingCoins + 200) << "opened again";
    // The host gets the 200 at the next start, and once, although the guest opened the link twice.
    EXPECT_EQ(CoinsAfterOpening(host, {}), kStartingCoins + 200);
}

TEST_F(LinksTest, OnlyALinkToAPromotionWithARewardPays)
{
    backend.SetRemoteValue("empty", Engine::Json::Object({{"Id", "empty"}}));
    ASSERT_EQ(CoinsAfterOpening(options.dataFolder, {}), kStartingCoins);
    // These links lack a part or name nothing that pays: no text, no host, a broken host, no type,
    // an unknown id, or a promotion without rewards.
    for (const QString link :
         {"", "?type=promo&id=spring", "http://[?type=promo&id=spring", "https://example.com/?id=spring",
          "https://example.com/?type=promo&id=unknown", "https://example.com/?type=promo&id=HoldMode",
          "https://example.com/?type=promo&id=empty"}) {
        PromoManager::CheckLink(link);
        Advance(0.2);
        EXPECT_EQ(UserManager::Info().currencies.Coins, kStartingCoins) << qPrintable(link);
    }
    PromoManager::CheckLink("https://example.com/?type=promo&id=spring");
    // Follows with no frame in between, so the first may still be under way. The 150 must be paid
    // once all the same.
    PromoManager::CheckLink("https://example.com/?type=promo&id=spring");
    Advance(0.5);
    EXPECT_EQ(UserManager::Info().currencies.Coins, kStartingCoins + 150);
}

TEST_F(LinksTest, ALinksRewardIsPaidOnceAlsoWhenTheRewardPanelIsBusyOrMissing)
{
    backend.SetConfig("ShowRewardWindow", true);
    // Three promotions that differ by id alone, because a link pays once and each of the three
    // situations needs a fresh one.
    for (const QString id : {"free", "busy", "missing"})
        backend.SetRemoteValue(id, Engine::ToJson(PromoData{.Id = id, .rewards = {{"Coins", 40}}}));
    ASSERT_EQ(CoinsAfterOpening(options.dataFolder, {}), kStartingCoins);
    const auto open = [this](const QString& id) {
        PromoManager::CheckLink("https://example.com/?type=promo&id=" + id);
        Advance(0.5);
    };
    const auto claimPanel = [this] {
        Press("AdsRewadr/claimButton");
        ASSERT_TRUE(AdvanceUntil([this] { return !Find("AdsRewadr"); }));
    };

    open("free");
    ASSERT_TRUE(Find("AdsRewadr"));
    EXPECT_EQ(TextOf("AdsRewadr/coinsText"), "+40 Coins");
    claimPanel();
    EXPECT_EQ(backend.GetWallet().Coins, kStartingCoins + 40) << "with the panel";

    // A panel that grants nothing itself is on screen.
    ASSERT_TRUE(PromoManager::ShowRewardWindow({{"Coins", 1}}, {}));
    open("busy");
    // The panel on screen can't show this reward, so the 40 coins are credited without it.
    EXPECT_EQ(backend.GetWallet().Coins, kStartingCoins + 80) << "the panel busy";
    claimPanel();

    // Replaces the panel with a bare item, so that it can't come up. The reward must be paid
    // nonetheless.
    AddTemplate("AdsRewadr", "Item {}");
    open("missing");
    EXPECT_FALSE(Find("AdsRewadr"));
    EXPECT_EQ(backend.GetWallet().Coins, kStartingCoins + 120) << "the panel missing";

    // Paid before while the panel was busy, so it must not pay again; both the backend and the
    // player's record are checked.
    open("busy");
    Advance(1);
    EXPECT_EQ(backend.GetWallet().Coins, kStartingCoins + 120) << "a link opened again";
    EXPECT_EQ(UserManager::Info().currencies.Coins, kStartingCoins + 120);
}

} // namespace
