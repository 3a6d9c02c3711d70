/*
 * Checks the money rules of the backend: wallet limits, purchases, one-time rewards, discounts,
 * ads, the daily bonus and links. Each test gets a fresh backend and a logged-in player with 300
 * coins and three each of bombs, shields and cleaners. Tests send events and compare the answers,
 * or the account read afterwards, with sums that follow from the fixture's content, so a price
 * changed there changes the results here.
 */
#include "BackendFixture.h"

#include <future>

namespace Server::Testing {
namespace {

using ServerEconomy = BackendFixture;

// A negative amount earns. Refusals also come with status 200 and leave the balance alone: 301 of
// 300 coins is refused, -50 makes 350, and 350 empties the wallet. The amount -kMax - 1 has no
// positive int counterpart, so it must be refused rather than negated, while -kMax fills the empty
// wallet exactly.
TEST_F(ServerEconomy, BalancesStayInRangeAndARefusalCarriesTheWallet)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct
    {
        int amount;
        const char* error;
        int coins;
    } steps[] = {{301, "NotEnoughCurrency", 300},
                 {-50, "", 350},
                 {350, "", 0},
                 {1, "NotEnoughCurrency", 0},
                 {-kMax - 1, "WalletFull", 0},
                 {-kMax, "", kMax},
                 {-1, "WalletFull", kMax}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.amount);
        const Answer answer = player.Spend("Coins", step.amount);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.Error(), step.error);
        EXPECT_EQ(answer["/scriptData/balance/Coins"], step.coins);
        EXPECT_EQ(player.Balance("Coins"), step.coins);
    }
}

TEST_F(ServerEconomy, ParallelSpendsCannotOverdraw)
{
    std::vector<std::future<Answer>> spends(48);
    // The async policy forces real threads; the default one could put the calls off until get()
    // and run them one by one.
    for (auto& spend : spends)
        spend = std::async(std::launch::async, [this] { return player.Spend("Coins", 40); });
    std::map<std::string, int> outcomes;
    for (auto& spend : spends)
        ++outcomes[spend.get().Error()];
    // 300 coins cover seven spends of 40 and leave 20, so the other 41 must be refused.
    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"", 7}, {"NotEnoughCurrency", 41}}));
    EXPECT_EQ(player.Balance("Coins"), 20);
}

TEST_F(ServerEconomy, APurchaseThatFailsHalfwayChangesNothing)
{
    // Brings the 3 bombs up to the maximum less one, so the 5 bombs of a purchase no longer fit
    // although there are coins enough for them.
    player.Spend("Bombs", 4 - std::numeric_limits<int>::max());
    const Json before = player.Account();
    const Answer answer = player.Event("GetBombs");
    EXPECT_EQ(answer.Error(), "WalletFull");
    EXPECT_EQ(answer["/scriptData/balance/Coins"], 300);
    EXPECT_EQ(player.Account(), before);
}

TEST_F(ServerEconomy, BoostersCostWhatTheConfigurationSays)
{
    EXPECT_EQ(player.Event("GetBombs")["/scriptData/balance"],
              Json({{"Coins", 100}, {"Shields", 3}, {"Cleaners", 3}, {"Bombs", 8}}));
    EXPECT_EQ(player.Event("GetBombs").Error(), "NotEnoughCurrency");

    // Two shields at 30 coins take 100 down to 40 and raise 3 shields to 5, which the consume call
    // then uses up.
    const Answer bought = player.Post("/virtual-goods/buy",
                                      R"({"shortCode":"Shields","currencyShortCode":"Coins","quantity":2})");
    EXPECT_EQ(bought["/boughtItems/0/shortCode"], "Shields");
    EXPECT_EQ(bought["/scriptData/balance/Coins"], 40);
    EXPECT_EQ(player.Post("/virtual-goods/consume",
                          R"({"shortCode":"Shields","quantity":5})")["/scriptData/balance/Shields"],
              0);
}

TEST_F(ServerEconomy, AShieldTakesAShieldThenCoinsAndEachColourIsPaidOnce)
{
    const auto shield = [&](int color) {
        return player.Event("ShieldColor", {{"patternId", 101}, {"colorId", color}});
    };
    // Leaves one shield and 59 coins: the shield pays for colour 4, 30 coins pay for colour 5, and
    // the remaining 29 are one short for colour 6.
    player.Spend("Shields", 2);
    player.Spend("Coins", 241);

    EXPECT_EQ(shield(4)["/scriptData/balance/Shields"], 0);
    EXPECT_EQ(shield(4)["/scriptData/balance/Coins"], 59);
    const Answer forCoins = shield(5);
    EXPECT_EQ(forCoins["/scriptData/balance/Coins"], 29);
    EXPECT_EQ(forCoins["/scriptData/data/patternExtraList/0/colorsDefended"], Json({4, 5}));
    EXPECT_EQ(shield(6).Error(), "NotEnoughCurrency");
    EXPECT_EQ(player.Account("/scriptData/patternExtraList/0/colorsDefended"), Json({4, 5}));
}

TEST_F(ServerEconomy, TutorialBoostersWorkWithAnEmptyWallet)
{
    // With nothing left to pay with, a booster can succeed only by being free.
    const Json wallet = player.Account("/currencies");
    for (const auto& [currency, amount] : wallet.items())
        ASSERT_EQ(player.Spend(currency, amount).Error(), "");

    EXPECT_EQ(player.Event("ShieldColor", {{"patternId", 33}, {"colorId", 0}}).Error(), "");
    EXPECT_EQ(player.Spend("Bombs", 1, "booster").Error(), "");
    EXPECT_EQ(player.Spend("Cleaners", 1, "booster").Error(), "");
    EXPECT_EQ(player.Spend("Coins", 1, "booster").Error(), "NotEnoughCurrency");

    // From here on the player counts as returning, and the same bomb has to be paid for.
    player.Event("ChangeFirstSessionSegment");
    EXPECT_EQ(player.Account("/scriptData/newPlayer_SEG"), "returning");
    EXPECT_EQ(player.Spend("Bombs", 1, "booster").Error(), "NotEnoughCurrency");
}

TEST_F(ServerEconomy, CompletionAndShareRewardsArePaidOnce)
{
    const auto complete = [&](int id) {
        return player.Event("patternCompleted", {{"patternId", id}, {"rewardAmount", 100}}).Error();
    };
    EXPECT_EQ(complete(101), "");
    // Accepted and paid although the catalogue has no such pattern, unlike 999.
    EXPECT_EQ(complete(100000), "");
    EXPECT_EQ(complete(999), "UnknownPattern");
    EXPECT_EQ(player.Event("ShareReward").Error(), "");
    // Shows that paid rewards are remembered in the data folder and not just in memory.
    Restart();
    EXPECT_EQ(complete(101), "AlreadyRewarded");
    EXPECT_EQ(player.Event("ShareReward").Error(), "AlreadyRewarded");
    // 300, plus 100 for each of two completions, plus 40 for sharing.
    EXPECT_EQ(player.Balance("Coins"), 540);
    EXPECT_EQ(player.Account("/scriptData/patternExtraList/0/completed"), true);
    EXPECT_EQ(player.Account("/scriptData/shareRewardGiven"), true);
}

TEST_F(ServerEconomy, AnAlbumCostsLessForEachOwnedPatternAndIsPaidOnce)
{
    EXPECT_EQ(player.Event("GetPattern", {{"albumId", 1}, {"patternId", 101}}).Error(), "NotForAds");
    EXPECT_EQ(player.Event("GetPattern", {{"albumId", 1}, {"patternId", 102}}).Error(), "");
    EXPECT_EQ(player.Account("/scriptData/partialAlbumsOwned"), Json::array({1}));

    // One of the three patterns is owned, so a third of the price, 33 in whole coins, comes off:
    // 300 - 67 = 233. Buying the album again takes nothing.
    EXPECT_EQ(player.Event("BuyAlbum", {{"albumId", 1}})["/scriptData/balance"], 300 - (100 - 33));
    EXPECT_EQ(player.Event("BuyAlbum", {{"albumId", 1}})["/scriptData/balance"], 233);
    EXPECT_EQ(player.Event("BuyAlbum", {{"albumId", 3}}).Error(), "NotEnoughCurrency");
    EXPECT_EQ(player.Event("BuyAlbum", {{"albumId", 8}}).Error(), "UnknownAlbum");
    EXPECT_EQ(player.Account("/scriptData/albumsOwned"), Json::array({1}));
}

TEST_F(ServerEconomy, ADiscountEndsCountedFromTheFirstStart)
{
    // The two hours run from the fixture's first start. The restart one second before the end must
    // not begin them anew.
    const std::int64_t end = now + 2 * kHour;
    now = end - 1;
    Restart();
    EXPECT_EQ(player.Event("GetCategories")["/scriptData/albums/1/discountEndTime"], end);
    EXPECT_EQ(player.Event("BuyAlbum", {{"albumId", 2}})["/scriptData/balance"], 180);
    // At the very end the full price of 301 is back, one more than a new player has.
    now = end;
    EXPECT_EQ(NewClient("late").Event("BuyAlbum", {{"albumId", 2}}).Error(), "NotEnoughCurrency");
}

TEST_F(ServerEconomy, AdsUnlockOnlyWhatIsOfferedForThem)
{
    const Json album = {{"albumId", 3}};
    EXPECT_EQ(player.Event("AdsForAlbumWatched", album)["/scriptData"], Json({{"amount", 1}}));
    EXPECT_EQ(player.Account("/scriptData/albumsParts/0"),
              Json({{"_id", 3}, {"pieces", 1}, {"lastWatched", now.load()}}));
    EXPECT_EQ(player.Event("AdsForAlbumWatched", album)["/scriptData/Success"], true);
    // A new album that asks for no ads is not given away for one.
    const Json before = player.Account();
    EXPECT_EQ(player.Event("AdsForAlbumWatched", {{"albumId", 2}}).Error(), "NotForAds");
    EXPECT_EQ(player.Account(), before);

    // Here albumId carries the id of a pattern.
    const Json pattern = {{"albumId", 103}, {"adsNeeded", 2}};
    EXPECT_EQ(player.Event("WatchAdsForPattern", pattern)["/scriptData"], Json({{"amount", 1}}));
    EXPECT_EQ(player.Event("WatchAdsForPattern", pattern)["/scriptData/Success"], true);

    EXPECT_EQ(player.Account("/scriptData/albumsOwned"), Json::array({3}));
    EXPECT_EQ(player.Account("/scriptData/patternsOwned"), Json::array({103}));
}

TEST_F(ServerEconomy, TheDailyBonusFollowsTheUtcDayAndItsCalendar)
{
    // The rows run in order, each building on the wallet and the days left by those before. Times
    // count from the midnight that begins kFirstDay. The calendar pays 10 coins, 20 coins, then 2
    // bombs, so the doubled second day adds 40 and makes 350. After the third day, or a missed
    // one, the count shows 0 and the calendar starts over. An unpaid call is no error: its result
    // is false.
    const struct
    {
        const char* what;
        std::int64_t time;
        int doubled;
        int daysShownBefore;
        bool paid;
        int coins;
        int bombs;
    } steps[] = {
        {"the first day", 0, 0, 0, true, 310, 3},
        {"its last second", kDay - 1, 0, 1, false, 310, 3},
        {"midnight, doubled", kDay, 1, 1, true, 350, 3},
        {"a clock put back", 0, 0, 2, false, 350, 3},
        {"the calendar's end", 2 * kDay, 0, 2, true, 350, 5},
        {"a new calendar", 3 * kDay, 0, 0, true, 360, 5},
        {"after a missed day", 5 * kDay, 0, 0, true, 370, 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        now = kFirstDay * kDay + step.time;
        EXPECT_EQ(player.Account("/scriptData/DaysInRow"), step.daysShownBefore);
        const Answer answer = player.Event("GetDaily", {{"doubleReward", step.doubled}});
        EXPECT_EQ(answer.Error(), "");
        EXPECT_EQ(answer["/scriptData/result"], step.paid);
        EXPECT_EQ(answer["/scriptData/DaysInRow"], step.daysShownBefore + (step.paid ? 1 : 0));
        EXPECT_EQ(answer["/scriptData/balance/Coins"], step.coins);
        EXPECT_EQ(answer["/scriptData/balance/Bombs"], step.bombs);
    }
    EXPECT_EQ(player.Account("/scriptData/LastDaily"), kFirstDay + 5);
    EXPECT_EQ(player.Account("/scriptData/daysInApp"), 5);
}

TEST_F(ServerEconomy, ALinkWorksOnceAPlayerAndNeverForItsMaker)
{
    const auto use = [](const Client& client, const std::string& type, const std::string& id) {
        const Json data = Json::parse(R"({"rewardsInviter": [{"Currency": "Coins", "Amount": 70}]})");
        return client.Event("UseLink", {{"type", type}, {"id", id}, {"data", data}})["/scriptData/Status"];
    };
    const Client guest = NewClient("guest");
    // An invite is named by its maker's user id, a promo by a key in remote-config.json, which has
    // spring but not winter.
    EXPECT_EQ(use(player, "invite", player.userId), "OwnLink");
    EXPECT_EQ(use(guest, "invite", "' OR 1=1 --"), "UnknownLink");
    EXPECT_EQ(use(guest, "invite", player.userId), "Success");
    EXPECT_EQ(use(guest, "invite", player.userId), "AlreadyUsed");
    EXPECT_EQ(use(guest, "promo", "winter"), "UnknownLink");
    EXPECT_EQ(use(guest, "promo", "spring"), "Success");
    // Another type does not make a used id new.
    EXPECT_EQ(use(guest, "other", "spring"), "AlreadyUsed");
    EXPECT_EQ(player.Balance("Coins"), 370);
    EXPECT_EQ(guest.Balance("Coins"), 300);

    const Json messages = player.Get("/messages?entryCount=20")["/messageList"];
    // Has to end the test if the list is empty, since messages[0] would then be undefined on a
    // const value.
    ASSERT_EQ(messages.size(), 1U);
    const std::string path = "/messages/" + messages[0]["messageId"].get<std::string>();
    EXPECT_EQ(guest.Post(path, R"({"status":"used"})").status, 404);
    EXPECT_EQ(player.Post(path, R"({"status":"used"})").status, 200);
    EXPECT_EQ(player.Get("/messages")["/messageList/0/status"], "used");
}

} // namespace
} // namespace Server::Testing
