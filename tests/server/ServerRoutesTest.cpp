/*
 * Runs a backend over HTTP and checks its answers, the accounts it reports and the files in its
 * data folder. The fixture supplies the backend, a temporary folder, a clock in `now` and
 * `player`, a client whose session is ready for use. Other clients stand for a second device or,
 * without a token, for a caller who has not logged in. State builds up within a test, so its
 * requests depend on the ones before them.
 */
#include "BackendFixture.h"
#include "server/Files.h"

namespace Server::Testing {
namespace {

using ServerRoutes = BackendFixture;

// Sends a form written by hand, so the file name arrives exactly as given, "../" included. An
// ordinary field comes before the file, so the route has to pick the part named "file". The line
// break before the closing boundary belongs to the boundary, which leaves "[Log]:hello" as the
// file's whole content.
Answer Upload(const Client& client, const std::string& path, const std::string& fileName)
{
    const std::string form = "--B\r\nContent-Disposition: form-data; name=\"someField\"\r\n\r\nsomeData\r\n"
                             "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                             fileName + "\"\r\n\r\n[Log]:hello\r\n--B--\r\n";
    return client.Post(path, form, "multipart/form-data; boundary=\"B\"");
}

TEST_F(ServerRoutes, ADeviceIsTheSamePlayerAfterARestart)
{
    Client client{backend->Port()};
    EXPECT_EQ(client.LogIn("second")["/newPlayer"], true);
    EXPECT_NE(client.userId, player.userId);
    EXPECT_EQ(client.Account("/scriptData/newPlayer_SEG"), "firstSession");
    // Spending and renaming set this account apart from a fresh one, so the comparison after the
    // restart fails if either change is lost. The quote in the name also shows that it is stored
    // as data and comes back letter for letter.
    client.Spend("Coins", 25);
    client.Post("/account/details", R"({"displayName": "Needle'); DROP TABLE players; --"})");
    const Json account = client.Account();
    EXPECT_EQ(account.at("DisplayName"), "Needle'); DROP TABLE players; --");

    Restart();
    Client again{backend->Port()};
    EXPECT_EQ(again.LogIn("second")["/newPlayer"], false);
    // A login hands out a new token even to a known device; only the account behind it stays the
    // same.
    EXPECT_NE(again.token, client.token);
    EXPECT_EQ(again.Account(), account);
}

TEST_F(ServerRoutes, ASocialLoginCarriesTheAccountToAnotherDevice)
{
    const std::string login = R"({"accessToken": "social-secret"})";
    // The first social login links to the account of the session that sends it, so the user id
    // does not change.
    EXPECT_EQ(player.Post("/auth/facebook", login)["/userId"], player.userId);
    EXPECT_TRUE(player.Account("/externalIds/FB").is_string());

    Client other = NewClient("tablet");
    // The tablet already has an account of its own. With `switchIfPossible` false the login
    // reports the conflict; the same login without that field, below, answers with a token for the
    // linked account.
    EXPECT_EQ(other.Post("/auth/facebook", R"({"accessToken": "social-secret", "switchIfPossible": false})")
                  .Error(),
              "AccountAlreadyLinked");
    // Later requests are made in the name of the token, so replacing it is what moves this client
    // to the other account.
    other.token = other.Post("/auth/facebook", login)["/authToken"];
    EXPECT_EQ(other.Account("/userId"), player.userId);

    // With neither a session nor a known social account, the login creates a player.
    EXPECT_EQ(Client{backend->Port()}.Post("/auth/facebook", R"({"accessToken": "new"})")["/newPlayer"],
              true);
}

TEST_F(ServerRoutes, NoSecretIsStoredInTheClear)
{
    // Both requests must succeed, or the search below would pass merely because the secrets never
    // reached the backend.
    ASSERT_EQ(player.Post("/auth/facebook", R"({"accessToken": "social-secret"})").Error(), "");
    ASSERT_EQ(player.Post("/push/registrations", R"({"deviceOS": "FCM", "pushId": "push-secret"})").Error(),
              "");
    // The backend ends first, so the files are read when it no longer writes to them.
    backend.reset();

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(folder / "data"))
        stored += ReadFile(file);
    // Finding the user id proves that the search reads the real data; an empty folder would
    // otherwise pass.
    EXPECT_NE(stored.find(player.userId), std::string::npos);
    for (const char* secret : {player.token.c_str(), "device-of-the-player", "social-secret", "push-secret"})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

TEST_F(ServerRoutes, BadRequestsGetAnErrorAndChangeNothing)
{
    const Json before = player.Account();
    const std::string spend = "/events/UseCurrency";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A case without a body is sent as GET, one with a body as POST. Of the large amounts,
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and 18446744073709551615 is
    // 2^64 - 1, which reads as -1 in a signed 64-bit number. The body of 5 << 20 spaces, 5242880
    // bytes, is refused for its size with 413 and not as bad JSON.
    const struct
    {
        std::string path;
        std::optional<std::string> body;
        int status;
    } cases[] = {
        {spend, R"({"currencyId": "Coins", "amount": 1)", 400},
        {spend, "[1]", 400},
        {spend, R"({"currencyId": "Coins"})", 400},
        {spend, R"({"currencyId": "Gems", "amount": 1})", 400},
        {spend, R"({"currencyId": 0, "amount": 1})", 400},
        {spend, R"({"currencyId": "Coins", "amount": "1"})", 400},
        {spend, R"({"currencyId": "Coins", "amount": 1.5})", 400},
        {spend, R"({"currencyId": "Coins", "amount": 4294967297})", 400},
        {spend, R"({"currencyId": "Coins", "amount": 18446744073709551615})", 400},
        {spend, std::string(5 << 20, ' '), 413},
        {"/events/patternCompleted", R"({"patternId": 101, "rewardAmount": -5})", 400},
        {"/events/savePatternData", R"({"patternId": 1, "patternData": {"a": )" + deep + "}}", 400},
        {"/events/SetSegmentsSet", R"({"segments": {"a": 1}})", 400},
        {"/events/Jackpot", "{}", 404},
        {"/virtual-goods/consume", R"({"shortCode": "Bombs", "quantity": -1})", 400},
        {"/auth/device", R"({"deviceId": ""})", 400},
        {"/property-sets/../catalogue", {}, 400},
        {"/property-sets/%2e%2e%2fcatalogue", {}, 400},
        {"/files/../catalogue_Android", {}, 400},
        {"/property-sets/missing", {}, 404},
        {"/downloadables/404", {}, 404},
        {"/messages?entryCount=-1", {}, 400},
        {"/%ff", {}, 404},
    };
    for (const auto& [path, body, status] : cases) {
        // Only the first 80 characters are shown, as some bodies run to hundreds of thousands or
        // millions.
        SCOPED_TRACE(path + " " + body.value_or("").substr(0, 80));
        const Answer answer = body ? player.Post(path, *body) : player.Get(path);
        ASSERT_EQ(answer.status, status);
        EXPECT_TRUE(answer["/error/message"].is_string());
    }
    // An empty token and an unknown one are treated alike. "/events/Jackpot" is 404 for the player
    // above but 401 here, so the session is checked before the event's name.
    for (const char* token : {"", "guessed"}) {
        const Client stranger{backend->Port(), token};
        for (const char* path : {"/account", "/messages", "/property-sets/Promos", "/downloadables/101"})
            EXPECT_EQ(stranger.Get(path).status, 401) << path;
        for (const char* path :
             {"/events/GetCategories", "/events/Jackpot", "/uploads", "/virtual-goods/buy"})
            EXPECT_EQ(stranger.Post(path, "{}").status, 401) << path;
    }
    // One comparison covers all the refused requests: had any spent coins or changed the account,
    // it would show here.
    EXPECT_EQ(player.Account(), before);
}

TEST_F(ServerRoutes, TheCatalogueArrivesInTheGamesRecords)
{
    const Answer structure = player.Event("GetCategories");
    EXPECT_EQ(structure["/scriptData/categories/1"],
              Json::parse(R"({"Name": "One", "Id": 4, "OrderId": 1, "Albums": [1], "OneAlbum": true})"));
    EXPECT_EQ(structure["/scriptData/albums/0/PatternsId"], Json({101, 102, 103}));
    EXPECT_EQ(structure["/scriptData/albums/0/PatternsAvalibleForAds"], Json({0, 1, 1}));
    // An album with nothing to list still gets an empty array, not null or a missing field.
    EXPECT_EQ(structure["/scriptData/albums/2/PatternsAvalibleForAds"], Json::array());

    // Four ids bring back two records: 7 is left out without an error, and the repeated 33 is
    // answered once.
    const Json metas =
        player.Event("GetActivePatterns", {{"patternsIds", {101, 7, 33, 33}}})["/scriptData/patternsMeta"];
    ASSERT_EQ(metas.size(), 2U);
    EXPECT_EQ(metas[0]["Height"], 40);
    EXPECT_EQ(metas[0]["Hidden"], true);
    EXPECT_EQ(metas[0]["IsTutorial"], false);
    EXPECT_EQ(metas[1]["IsTutorial"], true);
}

TEST_F(ServerRoutes, ConfigurationAndBundlesAreServed)
{
    const Client stranger{backend->Port()};
    // The empty pointer selects the whole answer. The value of "spring" is a string holding JSON
    // text, not a nested object.
    EXPECT_EQ(stranger.Get("/remote-config")[""],
              Json({{"EasyMode", "ON"}, {"spring", R"({"Id":"spring"})"}}));
    // The raw text is compared, because a parsed object need not show the order in which its keys
    // were sent.
    EXPECT_TRUE(player.Get("/property-sets/Promos").body.starts_with(R"({"Rate":)"))
        << "a set keeps its order";

    // The bundle is written while the backend runs and is served without a restart. It is asked
    // for as "offer_Android" although the file is offer.json.
    folder.Write("content/bundles/offer.json", R"({"text": "Hello"})");
    const Answer bundle = player.Get("/downloadables/offer_Android");
    EXPECT_NEAR(bundle["/lastModified"].get<double>(), static_cast<double>(std::time(nullptr)), 60);
    // The address in the answer works without a session.
    EXPECT_EQ(stranger.Get(PathOf(bundle["/url"])).body, R"({"text": "Hello"})");
}

TEST_F(ServerRoutes, AnUploadAddressTakesOneSafelyNamedFile)
{
    const Client stranger{backend->Port()};
    const std::string path = PathOf(player.Post("/uploads", "")["/url"]);
    // A refused name does not use up the address: the next upload to the same path succeeds, and
    // only then does the address stop working.
    EXPECT_EQ(Upload(stranger, path, "../../escaped.txt").status, 400);
    EXPECT_EQ(Upload(stranger, path, "log.txt").status, 200);
    EXPECT_EQ(ReadFile(folder / "data/uploads" / player.userId / "log.txt"), "[Log]:hello");
    EXPECT_EQ(Upload(stranger, path, "again.txt").status, 404);

    const std::string expired = PathOf(player.Post("/uploads", "")["/url"]);
    // Moving the fixture's clock expires the unused address without a real wait.
    now += kHour;
    EXPECT_EQ(Upload(stranger, expired, "late.txt").status, 404);
}

TEST_F(ServerRoutes, PatternDataIsKeptOnlyForAPatternOfThePlayersAndWithinARoom)
{
    // The name makes up nearly all of the data, so `bytes` is roughly the size that is stored.
    const auto send = [this](int patternId, std::size_t bytes) {
        const Json data = {{"Width", 1}, {"Height", 1}, {"Name", std::string(bytes, 'x')}};
        return player.Event("savePatternData", {{"patternId", patternId}, {"patternData", data}}).Error();
    };
    const std::size_t large = 3'000'000;
    // The order matters, as each accepted case takes up room for the later ones. Patterns 100001
    // to 100005 take about 15 million bytes, the repeated 100001 counting once; a sixth would make
    // 18 million and is refused. Pattern 101 still fits afterwards because it replaces its own
    // data.
    const struct
    {
        int patternId;
        std::size_t bytes;
        std::string error;
    } cases[] = {
        {101, 1200, ""},
        {33, 1200, ""},
        {100000, 1200, ""},
        {7, 1200, "UnknownPattern"},
        {-1, 1200, "UnknownPattern"},
        // A pattern's data in place of its own earlier data takes no more room.
        {100001, large, ""},
        {100001, large, ""},
        {100002, large, ""},
        {100003, large, ""},
        {100004, large, ""},
        {100005, large, ""},
        {100006, large, "TooMuchData"},
        {101, 1200, ""},
    };
    for (const auto& [patternId, bytes, error] : cases)
        EXPECT_EQ(send(patternId, bytes), error) << patternId;

    const auto stored = [this] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder / "data"))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        return bytes;
    };
    const std::uintmax_t full = stored();
    for (int patternId = 100010; patternId < 100014; ++patternId)
        EXPECT_EQ(send(patternId, large), "TooMuchData");
    // The four refused requests carry 12 million bytes together. Growth of less than one of them
    // shows that they were not kept, while leaving room for small writes.
    EXPECT_LT(stored(), full + large);
    // The room is each player's own.
    Client other = NewClient("device-of-another");
    EXPECT_EQ(
        other.Event("savePatternData", {{"patternId", 100006}, {"patternData", {{"Width", 1}}}}).Error(), "");
}

TEST_F(ServerRoutes, AShortLinkResolvesToItsLongOne)
{
    const std::string link = "https://example.com/play?type=invite&id=7";
    const std::string prefix = "https://links.example.com";
    const Client stranger{backend->Port()};
    const std::string shortLink =
        stranger.Post("/links", Json{{"link", link}, {"domainUriPrefix", prefix}}.dump())["/shortLink"];
    // The substr below relies on this prefix. What remains starts with the slash, so a short link
    // ending in "/abc" is looked up as "/links/abc".
    ASSERT_TRUE(shortLink.starts_with(prefix + "/"));
    EXPECT_EQ(stranger.Get("/links" + shortLink.substr(prefix.size()))["/link"], link);
    EXPECT_EQ(stranger.Get("/links/unknown").status, 404);
}

} // namespace
} // namespace Server::Testing
