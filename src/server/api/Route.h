// One request that the backend answers, and what its handler has to work with.
#pragma once

#include "server/api/Attributes.h"
#include "server/content/Content.h"
#include "server/http/Http.h"
#include "server/store/Store.h"

#include <span>

namespace Server {

struct Call
{
    const Request& request;
    // What the route's "*" stood for.
    std::string name;
    Attributes attributes;
    std::int64_t now;
    Store& store;
    const Content& content;
    const std::filesystem::path& uploadsDir;
    // The bearer token's player, whose changes are saved with the call. Only an open route may lack one.
    Player* player;
};

enum class Access { Open, Player };

struct Route
{
    std::string_view method;
    // A closing "*" stands for the rest of the path.
    std::string_view path;
    Access access;
    Response (*handler)(const Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> ContentRoutes();
std::span<const Route> EconomyRoutes();
std::span<const Route> LinkRoutes();
std::span<const Route> UploadRoutes();

Response Reply(const Json& body);
Response EmptyReply();
// Wraps the answer of an event in "scriptData".
Response EventReply(const Json& scriptData);
Response EmptyEventReply();
// The calling player's record as the game reads it.
Json PlayerData(const Call& call);

} // namespace Server
