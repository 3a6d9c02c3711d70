/*
 * Writes a small set of content files into a temporary folder, runs a backend over them and talks
 * to it over HTTP. The constructor writes the content, starts the backend and logs the player in,
 * in that order, since each step needs the one before. A reply becomes an Answer, whose JSON is
 * looked up by pointer. Restart keeps the data folder, so accounts outlive a backend.
 */
#include "BackendFixture.h"

#include <httplib.h>

#include <fstream>

namespace Server::Testing {

namespace {

// Tests depend on these numbers. A new player has 300 coins, so album 2 is one coin too dear
// without its discount, and a third of album 1's price is no whole number.
constexpr const char* kCatalogue = R"({
  "categories": [{"id": 9, "name": "NEW", "albums": [3, 2]}, {"id": 4, "name": "One", "albums": [1], "oneAlbum": true}],
  "albums": [
    {"id": 1, "name": "By the piece", "price": 100, "patterns": [
      {"id": 101, "width": 30, "height": 40, "colors": 6, "hidden": true},
      {"id": 102, "width": 30, "height": 30, "colors": 6, "forAd": true},
      {"id": 103, "width": 30, "height": 30, "colors": 6, "forAd": true}]},
    {"id": 2, "name": "On sale", "price": 301, "new": true, "discount": {"price": 120, "endsAfterHours": 2},
     "patterns": [{"id": 201, "width": 30, "height": 30, "colors": 6}]},
    {"id": 3, "name": "For ads", "price": 300, "adsToUnlock": 2,
     "patterns": [{"id": 301, "width": 30, "height": 30, "colors": 6}]}],
  "tutorial": {"id": 33, "width": 20, "height": 20, "colors": 4}})";

constexpr const char* kGeneralSet = R"({"GeneralGameConfig":
  {"ShareReward": 40, "BombPrice": 200, "BombAmount": 5, "ShieldPrice": 30, "ShowTutorial": true}})";

constexpr const char* kPromos = R"({"Rate": {"Id": "Rate"}, "Daily": {"Id": "Daily",
  "meta": {"haveToBeInRow": true, "rewards": [{"Coins": 10}, {"Coins": 20}, {"Bombs": 2}]}}})";

// Each request gets a client of its own here, so threads can share one Client as long as none of
// them changes it.
httplib::Client Connect(const Client& client)
{
    httplib::Client http("127.0.0.1", client.port);
    http.set_tcp_nodelay(true);
    if (!client.token.empty())
        http.set_bearer_token_auth(client.token);
    return http;
}

Answer AnswerOf(const httplib::Result& result)
{
    return result ? Answer{result->status, result->body} : Answer{};
}

} // namespace

Json Answer::operator[](const std::string& pointer) const
{
    // A body that is not JSON throws here, while a missing place gives null.
    const Json json = Json::parse(body);
    const Json::json_pointer place(pointer);
    return json.contains(place) ? json.at(place) : Json();
}

std::string Answer::Error() const
{
    // Must come first: the body is empty then, and parsing it would throw.
    if (status == 0)
        return "no answer";
    const Json code = (*this)["/error/code"];
    return code.is_null() ? "" : code.get<std::string>();
}

Answer Client::Get(const std::string& path) const
{
    return AnswerOf(Connect(*this).Get(path));
}

Answer Client::Post(const std::string& path, const std::string& body, const std::string& type) const
{
    return AnswerOf(Connect(*this).Post(path, body, type));
}

Answer Client::Event(const std::string& key, const Json& attributes) const
{
    return Post("/events/" + key, attributes.dump());
}

Answer Client::LogIn(const std::string& deviceId)
{
    Answer answer = Post("/auth/device", Json{{"deviceId", deviceId}, {"displayName", deviceId}}.dump());
    // A reply without a token throws here, because null does not convert to a string.
    token = answer["/authToken"];
    userId = answer["/userId"];
    return answer;
}

Answer Client::Spend(const std::string& currency, int amount, const std::string& reason) const
{
    return Event("UseCurrency", {{"currencyId", currency}, {"amount", amount}, {"reason", reason}});
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so it needs a writable string that ends with them.
    std::string name = std::filesystem::temp_directory_path() / "brimlow-server-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot make " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const
{
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name) << text;
}

BackendFixture::BackendFixture()
{
    folder.Write("content/catalogue.json", kCatalogue);
    folder.Write("content/property-sets/generalset.json", kGeneralSet);
    folder.Write("content/property-sets/Promos.json", kPromos);
    folder.Write("content/remote-config.json", R"({"EasyMode": "ON", "spring": {"Id": "spring"}})");
    Restart();
    player.LogIn("device-of-the-player");
}

void BackendFixture::Restart()
{
    backend.reset();
    // The clock reads now at each call, so a test can move time without a restart.
    backend.emplace(LocalBackend::Options{.dataDir = folder / "data",
                                          .contentDir = folder / "content",
                                          .clock = [this] { return now.load(); }});
    // The port may have changed. The player keeps its token, but clients made by NewClient still
    // hold the old port.
    player.port = backend->Port();
}

Client BackendFixture::NewClient(const std::string& deviceId) const
{
    Client client{backend->Port()};
    client.LogIn(deviceId);
    return client;
}

std::string BackendFixture::PathOf(const std::string& url) const
{
    EXPECT_TRUE(url.starts_with(backend->Url())) << url;
    return url.substr(backend->Url().size());
}

} // namespace Server::Testing
