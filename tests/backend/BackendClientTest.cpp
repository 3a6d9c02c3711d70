/*
 * Tests the client's side of the backend, GSServer and UserManager, against the test's own
 * backend, without the game around them. Calls are answered later, so a test passes Noting
 * callbacks that write a name into one shared list, and TakeCalls lets the answers arrive and
 * empties it. Checks of the account compare the client's copy, Info, with the backend's wallet.
 * Tests that need another run call Open and then LogIn, which builds the modules anew on the data
 * folder set in the options.
 */
#include "backend/account/UserManager.h"
#include "backend/client/GSServer.h"
#include "backend/content/AssetProvider.h"
#include "backend/social/FacebookManager.h"
#include "economy/promos/PromoData.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "support/OnlineTest.h"

#include <QSignalSpy>

using namespace Engine;
using namespace testing;

namespace {

constexpr int kPattern = 101;
const char* const kPreviewFile = "/PatternsData/101/Preview.jpg";

/// The client and the account alone, logged in, with no lobby to send requests of its own.
class BackendClientTest : public OnlineTest
{
protected:
    BackendClientTest() { LogIn(); }

    void LogIn()
    {
        // The window queue is made before the modules, and each module is initialised before the
        // next is made. The account counts as loaded once UserManager is done.
        Make("WindowQueue {}");
        for (const char* module : {"AssetProvider {}", "UserManager {}", "GSServer {}"})
            Make<Module>(module)->Init();
        EXPECT_TRUE(AdvanceUntil([] { return UserManager::instance->IsDone; }));
        Settle();
        // Served bundles refer to this template as "Card"; the Bundle/ in front is not part of
        // what they write.
        AddTemplate("Bundle/Card", "Item { property var texts; property var pictures }");
    }
    // Long enough for the test's backend to answer what has been asked.
    void Settle() { Advance(0.1); }

    /// A callback that notes its name in `calls`.
    std::function<void()> Noting(const QString& name)
    {
        return [this, name] { calls.append(name); };
    }
    // Emptying the list with each reading means that an expectation sees just the calls since the
    // last one.
    QStringList TakeCalls()
    {
        Settle();
        return std::exchange(calls, {});
    }

    // Sets the file's modification time back by the age; a negative age puts it in the future. The
    // file must exist already, as nothing is created here.
    void Age(const QString& path, std::chrono::hours age) const
    {
        QFile file(options.dataFolder + path);
        ASSERT_TRUE(file.open(QFile::ReadWrite | QFile::ExistingOnly));
        file.setFileTime(Time::UtcNow().addSecs(-std::chrono::seconds(age).count()),
                         QFile::FileModificationTime);
    }

    // The asset goes into the JSON as it is, so it must be a complete JSON value, quotes included.
    void ServeBundle(const QByteArray& asset)
    {
        backend.WriteContent("bundles/sale.json", R"({"assets": {"Offer": )" + asset + "}}");
    }
    // An empty result also stands for a template that makes no item.
    static QString TitleOf(const Template& prefab)
    {
        const QQuickItem* item = prefab.Instantiate(Stage::Instance().SceneLayer());
        return item ? item->property("texts").toMap()["title"].toString() : QString();
    }

    static const UserInfo& Info() { return UserManager::Info(); }

    QStringList calls;
};

TEST_F(BackendClientTest, SpendsAreAnsweredInOrderAndCannotOverdraw)
{
    GSServer::ChangeFirstSessionSegment(); // until then boosters are free
    const QSignalSpy changes(UserManager::Events(), &UserEvents::onDetailsChanged);
    // There are 3 bombs for five requests, so the last two are refused. Refusals raise
    // onDetailsChanged as well, hence five signals.
    for (int spend = 0; spend < 5; ++spend)
        UserManager::UseBooster("Bombs", 1, Noting("spent"), Noting("refused"));
    EXPECT_THAT(TakeCalls(), ElementsAre("spent", "spent", "spent", "refused", "refused"));
    EXPECT_EQ(changes.size(), 5);

    // A negative amount is a credit: 300 coins become 350. An unknown currency is refused, and
    // neither call raises a change here.
    UserManager::UseCurrency("Coins", -50, "", Noting("credited"), {}, false);
    UserManager::UseCurrency("Buttons", 1, "", {}, Noting("refused"));
    EXPECT_THAT(TakeCalls(), ElementsAre("credited", "refused"));
    EXPECT_EQ(changes.size(), 5);
    EXPECT_EQ(Info().currencies, (Wallet{350, 3, 3, 0}));
    EXPECT_EQ(backend.GetWallet(), Info().currencies);
}

TEST_F(BackendClientTest, RewardsAndPurchasesKeepTheAccountInStepWithTheBackend)
{
    UserManager::PatternComplete(kPattern, 100, Noting("completed"));
    // A picture pays once, so the second completion takes the failure callback, as does a picture
    // that does not exist.
    UserManager::PatternComplete(kPattern, 100, {}, Noting("not again"));
    UserManager::PatternComplete(9999, 100, {}, Noting("unknown"));
    UserManager::ShareComplete(Noting("shared"));
    UserManager::BuyBombs(Noting("bombs"));
    EXPECT_THAT(TakeCalls(), ElementsAre("completed", "not again", "unknown", "shared", "bombs"));
    EXPECT_TRUE(Info().RewardForPatternGiven(kPattern));
    EXPECT_FALSE(Info().RewardForPatternGiven(9999));
    EXPECT_TRUE(Info().scriptData.shareRewardGiven);

    UserManager::UseShield(kPattern, 2, Noting("shielded"));
    EXPECT_THAT(TakeCalls(), ElementsAre("shielded"));
    EXPECT_TRUE(Info().ColorProtected(kPattern, 2));
    EXPECT_FALSE(Info().ColorProtected(kPattern, 1));
    EXPECT_EQ(Info().currencies, (Wallet{250, 2, 3, 8}));

    // The callback replaces the list with what was bought. One shield costs 25 coins here: 250
    // become 225.
    GSServer::VirtualBought("Shields", [this](const QStringList& bought) { calls = bought; });
    EXPECT_THAT(TakeCalls(), ElementsAre("Shields"));
    EXPECT_EQ(Info().currencies, (Wallet{225, 3, 3, 8}));

    // With nothing left to spend, the refusal reaches the player as the connection message.
    SetWallet({});
    UserManager::UseShield(kPattern, 3, {}, Noting("refused"));
    EXPECT_THAT(TakeCalls(), ElementsAre("refused"));
    EXPECT_TRUE(ShowsText("Connection Problems"));
}

TEST_F(BackendClientTest, AnAlbumIsBoughtOnceOrUnlockedByItsAds)
{
    const std::vector<Json> albums = backend.Event("GetCategories")["scriptData"]["albums"].Items();
    const auto forAds =
        std::ranges::find_if(albums, [](const Json& a) { return a["AdsAmount"].ToInt() > 1; });
    // Must be another album than the one for ads, as the two are told apart by their ids below.
    const auto forCoins =
        std::ranges::find_if(albums, [&](const Json& a) { return a["Price"].ToInt() > 0 && a != *forAds; });
    const int bought = *(*forCoins)["Id"].ToInt();
    const int unlocked = *(*forAds)["Id"].ToInt();
    SetWallet({.Coins = 5000});
    const QSignalSpy announced(UserManager::Events(), &UserEvents::onAlbumBought);

    for (int attempt = 0; attempt < 2; ++attempt) {
        UserManager::BuyAlbum(bought);
        Settle();
    }
    // The second attempt neither announces the album nor takes it into the list again.
    EXPECT_EQ(announced.size(), 1);
    EXPECT_LT(Info().currencies.Coins, 5000);
    EXPECT_EQ(Info().currencies, backend.GetWallet());

    for (int watched = 1; watched <= (*forAds)["AdsAmount"].ToInt(); ++watched) {
        // Checked before each ad, so the album must not open early.
        EXPECT_THAT(Info().scriptData.albumsOwned, ElementsAre(bought));
        UserManager::AdForAlbumWatched(unlocked, "Album");
        Settle();
    }
    EXPECT_THAT(Info().scriptData.albumsOwned, ElementsAre(bought, unlocked));
    // The last ad turns the pieces into ownership instead of adding one: an album of 3 ads ends
    // with 2 pieces on record.
    EXPECT_THAT(Info().scriptData.albumsParts,
                ElementsAre(Field(&AlbumPart::pieces, *(*forAds)["AdsAmount"].ToInt() - 1)));
}

TEST_F(BackendClientTest, TheDailyBonusComesBackAtMidnightUtc)
{
    const auto claim = [this] {
        GSServer::UseDaily(false, [this](bool paid, const GSServer::Balance&, int, int daysInRow) {
            calls.append(paid ? QString::number(daysInRow) : "no");
        });
        // DailyAvailable reads the client's copy of the account, which has to be fetched again
        // after the claim.
        UserManager::instance->UpdateData();
        return TakeCalls();
    };
    EXPECT_THAT(claim(), ElementsAre("1"));
    // Ten seconds before midnight is still the day of the claim. The 11 seconds added later lead
    // to 00:00:01 of the next, which continues the row as day 2.
    Clock().MoveCalendar(Time::UtcNow().time().secsTo(QTime(23, 59, 50)));
    EXPECT_FALSE(Info().DailyAvailable());
    EXPECT_THAT(claim(), ElementsAre("no"));
    Clock().MoveCalendar(11);
    EXPECT_TRUE(Info().DailyAvailable());
    EXPECT_THAT(claim(), ElementsAre("2"));
}

TEST_F(BackendClientTest, ARequestFailsWhileTheBackendIsDownAndTheSessionComesBack)
{
    // Set on the backend alone, so the client can come to 40 coins just by fetching the account
    // again once the backend is back.
    backend.SetWallet({.Coins = 40});
    backend.Stop();
    for (int spend = 0; spend < 2; ++spend)
        UserManager::UseCurrency("Coins", 1, "", Noting("spent"), Noting("failed"));
    Advance(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("failed", "failed"));
    EXPECT_FALSE(GSServer::instance->CheckedConnection());

    backend.Start();
    // Exactly 40 also shows that the two failed spends were not sent again later.
    EXPECT_TRUE(AdvanceUntil([] { return Info().currencies.Coins == 40; }));
}

TEST_F(BackendClientTest, AnExpiredTokenLeadsToANewLoginAndTheSpendHappensOnce)
{
    const Json device = Json::Object({{"deviceId", Platform::Get<Platform::IDevice>().UniqueIdentifier()}});
    // After this many further logins of the same device, the client's own token is no longer
    // accepted.
    for (int login = 0; login < 16; ++login)
        backend.Request("/auth/device", device);

    const QSignalSpy logins(GSServer::Events(), &GSEvents::OnLoginSuccesfull);
    UserManager::UseCurrency("Coins", 10, "", Noting("spent"), Noting("failed"));
    Advance(0.5);
    EXPECT_THAT(TakeCalls(), ElementsAre("spent"));
    EXPECT_FALSE(logins.isEmpty());
    // 300 less 10: the spend that met the old token was repeated after the login, and was charged
    // once.
    EXPECT_EQ(backend.GetWallet().Coins, 290);
}

TEST_F(BackendClientTest, AnInvitationPaysTheInviterWhoseMessageIsMarkedUsed)
{
    const QString inviter = Info().userId;
    // Another data folder makes the next run another player. The inviter's folder is kept for the
    // return.
    const QString inviterFolder = std::exchange(options.dataFolder, options.dataFolder + "/guest");
    Open();
    LogIn();
    // The second use of the link gets no callback and pays nothing, which leaves the inviter at
    // 300 + 9 = 309.
    for (int use = 0; use < 2; ++use)
        GSServer::UseLink("invite", inviter, R"({"rewardsInviter": [{"Currency": "Coins", "Amount": 9}]})",
                          Noting("used"));
    EXPECT_THAT(TakeCalls(), ElementsAre("used"));

    options.dataFolder = inviterFolder;
    Open();
    LogIn();
    EXPECT_EQ(Info().currencies.Coins, 309);
    GSServer::instance->GetMessages([this](const std::vector<Json>& messages) {
        for (const Json& message : messages)
            calls.append(*message["status"].ToString());
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("used"));
}

TEST_F(BackendClientTest, APropertySetIsFetchedOnceAndItsWaitersOutliveAFailure)
{
    // The set does not exist yet, so this request fails without a call, but its callback goes on
    // waiting.
    EXPECT_FALSE(GSServer::GetProperty<Wallet>("gifts", "small", Noting("first")));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    backend.WriteContent("property-sets/gifts.json", R"({"small": {"Coins": 1}, "big": {"Coins": 9}})");
    EXPECT_FALSE(GSServer::GetProperty<Wallet>("gifts", "small", Noting("second")));
    EXPECT_FALSE(GSServer::GetProperty<Wallet>("gifts", "big", Noting("other")));
    // A property keeps its first waiter: "second" asked for the same one as "first" and is not
    // called.
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "other"));
    EXPECT_EQ(console.Count("Loaded config does not contain"), 0);
    // Once the set is there, the value is returned at once and no callback is needed.
    EXPECT_EQ(GSServer::GetProperty<Wallet>("gifts", "big", {}), Wallet{.Coins = 9});

    GSServer::instance->UpdateData();
    EXPECT_FALSE(GSServer::GetProperty<Wallet>("gifts", "big", Noting("dropped")));
    // Fetching everything anew drops the callbacks still waiting, though the set itself arrives.
    GSServer::instance->UpdateData();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_TRUE(GSServer::GetProperty<Wallet>("gifts", "big", {}));
}

TEST_F(BackendClientTest, PromotionsKeepTheirOrderAndADailyOneNeedsItsMeta)
{
    backend.WriteContent(
        "property-sets/Promos.json",
        R"({"z": {"Id": "Z", "meta": {"a": 1}}, "d": {"Id": "Daily"}, "n": 3, "a": {"Id": "A"}})");
    GSServer::GetPromos(
        [this](const PromoList& list) {
            for (const PromoData& promo : list.promos)
                calls.append(promo.Id + promo.jsonString);
        },
        {});
    // The order is that of the JSON, not of the keys. "Daily" has no meta and the number is no
    // promotion, so both are left out; "A" has no meta either, but stays.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(Z{"a":1})", "A"));
}

TEST_F(BackendClientTest, APictureIsKeptUntilItIsOldOrDamaged)
{
    const auto load = [this](const QString& code = QString::number(kPattern)) {
        // The texture is returned at once in the size asked for, and takes the picture's own size
        // by the time the callback comes.
        const TexturePtr texture = GSServer::GetImage(code, 2, 3, Noting("complete"));
        EXPECT_EQ(texture->Size(), QSize(2, 3));
        EXPECT_THAT(TakeCalls(), ElementsAre("complete"));
        return texture->Size();
    };
    const QString path = options.dataFolder + kPreviewFile;
    const QSize served = load();
    EXPECT_EQ(QImage(path).size(), served);

    // A picture of a size of its own tells the copy on disk from the one served.
    ASSERT_TRUE(QImage(5, 5, QImage::Format_Mono).save(path, "PNG"));
    // A copy serves for 3000 hours: one hour less still gives the 5 by 5 picture, one hour more
    // fetches it again.
    Age(kPreviewFile, std::chrono::hours(2999));
    EXPECT_EQ(load(), QSize(5, 5));
    Age(kPreviewFile, std::chrono::hours(3001));
    EXPECT_EQ(load(), served);

    ASSERT_TRUE(Files::Write(path, "damaged"));
    EXPECT_EQ(load(), served);
    // For an unknown picture the callback comes, but the texture keeps the size asked for. A code
    // that leads out of the folder gives no texture at all.
    EXPECT_EQ(load("9999"), QSize(2, 3));
    EXPECT_EQ(GSServer::GetImage("../101", 2, 3, {}), nullptr);

    // With both the copy and the served picture unreadable there is no callback, and the damaged
    // copy is removed.
    ASSERT_TRUE(Files::Write(path, "damaged"));
    backend.WriteContent("pictures/101.png", "not a picture");
    GSServer::GetImage("101", 2, 3, Noting("complete"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BackendClientTest, AnUploadedPictureIsKeptOnBothSides)
{
    GSServer::instance->ChangeTexture(Texture::Make(4, 4), "face");
    Settle();
    EXPECT_EQ(QImage(backend.DataFolder() + "/uploads/" + Info().userId + "/face.jpg").size(), QSize(4, 4));
    // The client keeps the picture too, as a single file among its icons.
    EXPECT_EQ(QDir(options.dataFolder + "/icons").entryList(QDir::Files).size(), 1);
}

TEST_F(BackendClientTest, APromoBundleFollowsTheBackendAndFallsBackOnItsCopy)
{
    const auto titleInANewRun = [this](bool online) {
        Open();
        LogIn();
        // The login needs the backend, so it is stopped after that.
        if (!online)
            backend.Stop();
        EXPECT_FALSE(GSServer::GetAssetBundle("sale", "Offer", Noting("first")));
        EXPECT_FALSE(GSServer::GetAssetBundle("sale", "Offer", Noting("second")));
        // Two requests for the same asset share one fetch, and the first callback alone is called.
        EXPECT_THAT(TakeCalls(), ElementsAre("first"));
        return TitleOf(GSServer::GetAssetBundle("sale", "Offer", {}));
    };
    ServeBundle(R"({"template": "Card", "texts": {"title": "Spring"}, "pictures": {"icon": "coin"}})");
    EXPECT_EQ(titleInANewRun(true), "Spring");

    ServeBundle(R"({"template": "Card", "texts": {"title": "Summer"}})");
    // A copy dated later than the served bundle counts as current, so the new title is not
    // fetched; one dated earlier is replaced.
    Age("/Data/Promos/sale", std::chrono::hours(-48));
    EXPECT_EQ(titleInANewRun(true), "Spring");
    Age("/Data/Promos/sale", std::chrono::hours(48));
    EXPECT_EQ(titleInANewRun(true), "Summer");
    // With the backend down, the copy on disk is used.
    EXPECT_EQ(titleInANewRun(false), "Summer");
}

TEST_F(BackendClientTest, ABundleCannotNameOtherTemplatesOrFetchAddresses)
{
    // A bundle may name a template made for bundles and pictures by plain name. Other templates,
    // paths, QML text and addresses are refused, with no callback and nothing stored.
    for (const char* asset : {R"({"template": "Shell"})", R"({"template": "../Shell"})", R"("Item {}")",
                              R"({"template": "Card", "pictures": {"icon": "file:///etc/passwd"}})"}) {
        ServeBundle(asset);
        GSServer::GetAssetBundle("sale", "Offer", Noting(asset));
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
    EXPECT_FALSE(GSServer::GetAssetBundle("../sale", "Offer", {}));
    EXPECT_FALSE(QDir(options.dataFolder + "/Data/Promos").exists());
}

TEST_F(BackendClientTest, TheAssetProviderUsesTheBuiltInTemplateUntilItsBundleIsThere)
{
    ServeBundle(R"({"template": "Card", "texts": {"title": "Spring"}})");
    AddTemplate("Offer", R"(Item { property var texts: ({title: "Built in"}) })");
    // The first request returns the built-in template and starts the fetch; a later one gets the
    // bundle, which is kept under Assets rather than among the promos.
    EXPECT_EQ(TitleOf(AssetProvider::GetGameObject("sale", "Offer", true)), "Built in");
    Settle();
    EXPECT_EQ(TitleOf(AssetProvider::GetGameObject("sale", "Offer", true)), "Spring");
    EXPECT_TRUE(QFile::exists(options.dataFolder + "/Assets/sale"));
}

TEST_F(BackendClientTest, SignInButtonsFollowTheirManagerAndCheckTheNetwork)
{
    auto* manager = Make<Tessaly::Facebook::FacebookManager>(R"(Column {
        FacebookManager { ServiceClassBinder {} }
        NetworkManager { ServiceClassBinder {} onNoNetworkOnCheck: offline.visible = true }
        Item { id: offline; objectName: "offline"; visible: false }
        PushButton { objectName: "in"; text: "In"; FacebookButtonLogin {} }
        PushButton { objectName: "out"; text: "Out"; FacebookButtonLogout {} }
    })");
    Press("in");
    EXPECT_FALSE(Find("out"));
    EXPECT_FALSE(Find("offline"));

    // Set before the signal, so that the buttons find the new state when they hear of it.
    manager->LoginCompleted = true;
    emit manager->LoginEvent();
    EXPECT_FALSE(Find("in"));
    backend.Stop();
    // The button goes by the last connection check, so the test waits until that has noticed the
    // stop.
    ASSERT_TRUE(AdvanceUntil([] { return !GSServer::instance->CheckedConnection(); }, 15));
    Press("out");
    EXPECT_TRUE(Find("offline"));
}

TEST_F(BackendClientTest, TheBoosterShopFollowsTheConfiguration)
{
    // The null in the list must be passed over without keeping the item after it from being
    // switched.
    QQuickItem* root = Make(R"(Item {
        Item { id: shop; objectName: "shop" }
        SetActiveOnGSEvent { objectsToSetActive: [null, shop] }
    })");
    EXPECT_FALSE(Find("shop")) << "off until the backend's configuration is there";
    Settle();
    // Hiding and showing the parent makes the component look at the configuration again.
    root->setVisible(false);
    root->setVisible(true);
    EXPECT_TRUE(Find("shop"));
}

} // namespace
