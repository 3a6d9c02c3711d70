/*
 * Answers a request by finding its route and running the handler inside one store transaction,
 * with a mutex letting one request run at a time. The handler works on a copy of the token's
 * player, which Run saves if it changed before it commits. Whatever is thrown becomes a JSON error
 * reply, and the transaction is not committed. The reply helpers here are shared with the route
 * handlers.
 */
#include "server/api/Api.h"

#include "server/Failure.h"
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Server {

namespace {

constexpr int kInternalError = 500;

// What the route's "*" stands for in the path; nothing when the path is another route's.
std::optional<std::string> Match(std::string_view pattern, const std::string& path)
{
    if (!pattern.ends_with('*'))
        return path == pattern ? std::optional(std::string()) : std::nullopt;
    pattern.remove_suffix(1);
    return path.starts_with(pattern) ? std::optional(path.substr(pattern.size())) : std::nullopt;
}

Response UnknownEvent(const Call& call)
{
    throw NotFound("event " + call.name);
}

// Tried last, so that an unknown event asks for a token like any other.
constexpr Route kFallbacks[] = {{"POST", "/events/*", Access::Player, UnknownEvent}};

const Route& FindRoute(const Request& request)
{
    for (const auto routes : {AccountRoutes(), ContentRoutes(), EconomyRoutes(), LinkRoutes(), UploadRoutes(),
                              std::span<const Route>(kFallbacks)}) {
        for (const Route& route : routes) {
            // The first match wins. The method counts as well, so a known path with the wrong
            // method ends in NotFound.
            if (route.method == request.method && Match(route.path, request.path))
                return route;
        }
    }
    throw NotFound("route " + request.method + " " + request.path);
}

Response ErrorReply(const Failure& failure, Json body = Json::object())
{
    // Added to what the body already holds, such as the balance that goes with a refusal.
    body["error"] = {{"code", failure.Code()}, {"message", failure.what()}};
    Response response = Reply(body);
    // A Refusal has status 200, so only the "error" entry tells it from a success.
    response.status = failure.Status();
    return response;
}

} // namespace

Response Reply(const Json& body)
{
    // An error's message may quote a path that is not UTF-8.
    return {.body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response EmptyReply()
{
    return Reply(Json::object());
}

Response EventReply(const Json& scriptData)
{
    return Reply({{"scriptData", scriptData}});
}

Response EmptyEventReply()
{
    return EventReply(Json::object());
}

Json PlayerData(const Call& call)
{
    const int today = DayOf(call.now);
    return ScriptDataJson(*call.player, today, call.content.ReadDailyBonus().DaysInRow(*call.player, today));
}

// Members are built in the order of their declaration, so _clock and _store must be declared
// before _content, which is made from both.
Api::Api(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
         std::function<std::int64_t()> clock)
    : _clock(std::move(clock)), _uploadsDir(dataDir / "uploads"), _store(dataDir),
      _content(contentDir, _store.FirstStart(_clock()))
{
}

Response Api::Answer(const Request& request)
{
    try {
        return Run(FindRoute(request), request);
    } catch (const Failure& failure) {
        return ErrorReply(failure);
    } catch (const std::exception& error) {
        // The details go to the console only; the client gets a general message with status 500.
        std::cerr << "Backend: " << error.what() << '\n';
        return ErrorReply(Failure(kInternalError, "Internal", "The backend failed; see its console"));
    }
}

std::optional<std::string> Api::KeepCopy()
{
    // The lock that requests take, so no copy is made in the middle of one.
    const std::scoped_lock lock(_mutex);
    return _store.KeepCopy(_clock());
}

Response Api::Run(const Route& route, const Request& request)
{
    // Taken before the transaction begins and so released after it has ended, by commit or
    // rollback.
    const std::scoped_lock lock(_mutex);
    Database::Transaction transaction = _store.Begin();

    const std::optional<Player> stored = _store.PlayerOfToken(request.bearerToken);
    if (!stored && route.access == Access::Player)
        throw Unauthorized();

    // The handler changes this copy, while stored keeps the player as read, to compare with and to
    // report from.
    std::optional<Player> player = stored;
    try {
        Response response = route.handler({.request = request,
                                           .name = Match(route.path, request.path).value(),
                                           .attributes = Attributes::Parse(request.body),
                                           .now = _clock(),
                                           .store = _store,
                                           .content = _content,
                                           .uploadsDir = _uploadsDir,
                                           .player = player ? &*player : nullptr});
        // Without a player both are empty and equal, so the dereference is reached only with one.
        if (player != stored)
            _store.SavePlayer(*player);
        transaction.Commit();
        return response;
    } catch (const Refusal& refusal) {
        // An open route may have no stored player to take a balance from, so Answer makes the
        // plain error reply.
        if (route.access == Access::Open)
            throw;
        // Reports the wallet as it was before the handler ran, since its changes are not
        // committed: if it took 30 of 100 and then refused, the reply says 100.
        return ErrorReply(refusal, {{"scriptData", {{"balance", WalletJson(stored->wallet)}}}});
    }
}

} // namespace Server
