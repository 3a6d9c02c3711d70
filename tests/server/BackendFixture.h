// A backend over a small catalogue of its own, with a clock that the test moves, and a client to talk to it.
#pragma once

#include "server/LocalBackend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>

namespace Server::Testing {

using Json = nlohmann::json;

inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kDay = 24 * kHour;
inline constexpr int kFirstDay = 20000;

struct Answer
{
    // 0 when nothing answered.
    int status = 0;
    std::string body;

    // The value at a JSON pointer, or null.
    Json operator[](const std::string& pointer) const;
    // Empty when the request succeeded.
    std::string Error() const;
};

struct Client
{
    int port = 0;
    std::string token = {};
    std::string userId = {};

    Answer Get(const std::string& path) const;
    Answer Post(const std::string& path, const std::string& body,
                const std::string& type = "application/json") const;
    Answer Event(const std::string& key, const Json& attributes = Json::object()) const;
    Answer LogIn(const std::string& deviceId);

    Answer Spend(const std::string& currency, int amount, const std::string& reason = "") const;
    Json Account(const std::string& pointer = "") const { return Get("/account")[pointer]; }
    Json Balance(const std::string& currency) const { return Account("/currencies/" + currency); }
};

class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

class BackendFixture : public testing::Test
{
protected:
    BackendFixture();

    void Restart();
    Client NewClient(const std::string& deviceId) const;
    // The path of an address that the backend handed out.
    std::string PathOf(const std::string& url) const;

    TemporaryFolder folder;
    std::atomic<std::int64_t> now = kFirstDay * kDay + 12 * kHour;
    std::optional<LocalBackend> backend;
    Client player;
};

} // namespace Server::Testing
