// Logins, the account, its segments, its push registrations and its messages.
#include "server/Failure.h"
#include "server/api/Route.h"
#include "server/rules/Economy.h"
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Server {

namespace {

constexpr int kDefaultMessageCount = 20;

Response LoggedIn(const Call& call, const std::string& playerId, bool newPlayer)
{
    return Reply(
        {{"authToken", call.store.IssueToken(playerId)}, {"userId", playerId}, {"newPlayer", newPlayer}});
}

// The game offers its device id as the name, and a device id is a credential.
void Rename(const Call& call, Player& player, const std::string& displayName)
{
    // A name that is a known device login is dropped without an error, and the old name stays.
    if (!call.store.OwnerOfLogin(Login::Device, displayName))
        player.displayName = displayName;
}

Response LogInWithDevice(const Call& call)
{
    const std::string deviceId = call.attributes.NonEmptyText("deviceId");
    const std::string displayName =
        call.attributes.Has("displayName") ? call.attributes.Text("displayName") : "";
    // A known device logs in as its owner; the display name sent along is not used.
    if (const auto owner = call.store.OwnerOfLogin(Login::Device, deviceId))
        return LoggedIn(call, *owner, false);

    Player player = call.store.AddPlayer(Economy::StartingWallet(), call.now);
    // The login must be stored before Rename looks it up. A new device that sends "d1" both as its
    // id and as its name is then recognised, and the name stays empty.
    call.store.AddLogin(Login::Device, deviceId, player.id);
    Rename(call, player, displayName);
    // Api::Run saves only the player of the request's token, so a player made here has to be saved
    // here.
    call.store.SavePlayer(player);
    return LoggedIn(call, player.id, true);
}

// Logs in the owner of the sign-in if it has one. Otherwise it links the sign-in to the player of
// the request's token, or to a new player when the request carries no token.
Response LogInWithFacebook(const Call& call)
{
    // A stale token must not quietly link the sign-in to a new, empty account.
    if (!call.player && !call.request.bearerToken.empty())
        throw Unauthorized();
    const std::string accessToken = call.attributes.NonEmptyText("accessToken");
    const bool maySwitch =
        !call.attributes.Has("switchIfPossible") || call.attributes.Flag("switchIfPossible");

    if (const auto owner = call.store.OwnerOfLogin(Login::Facebook, accessToken)) {
        // If player A sends the sign-in of player B, the reply is a login as B, unless
        // switchIfPossible is false, which refuses it. A sign-in that is already the caller's own
        // passes either way.
        if (!maySwitch && call.player && call.player->id != *owner)
            throw Refusal("AccountAlreadyLinked", "This sign-in belongs to another player");
        return LoggedIn(call, *owner, false);
    }
    const std::string playerId =
        call.player ? call.player->id : call.store.AddPlayer(Economy::StartingWallet(), call.now).id;
    call.store.AddLogin(Login::Facebook, accessToken, playerId);
    return LoggedIn(call, playerId, call.player == nullptr);
}

Response GetAccount(const Call& call)
{
    Json account = {{"userId", call.player->id},
                    {"currencies", WalletJson(call.player->wallet)},
                    {"scriptData", PlayerData(call)},
                    {"externalIds", Json::object()}};
    // The "FB" entry and the display name are left out, not sent empty, when the player has none.
    if (const auto id = call.store.ExternalId(Login::Facebook, call.player->id))
        account["externalIds"]["FB"] = *id;
    if (!call.player->displayName.empty())
        account["DisplayName"] = call.player->displayName;
    return Reply(account);
}

// Changes the player in place, as the two handlers below do; Api::Run notices the difference and
// saves it. The reply is the same when Rename drops the name.
Response ChangeDetails(const Call& call)
{
    Rename(call, *call.player, call.attributes.NonEmptyText("displayName"));
    return EmptyReply();
}

Response SetSegments(const Call& call)
{
    // Replaces the whole set, so segments missing from the request are gone.
    call.player->segments = call.attributes.Object("segments").AsTexts();
    return EmptyEventReply();
}

Response EndFirstSession(const Call& call)
{
    call.player->firstSession = false;
    return EmptyEventReply();
}

Response RegisterPush(const Call& call)
{
    const std::string deviceOs = call.attributes.NonEmptyText("deviceOS");
    const std::string pushId = call.attributes.NonEmptyText("pushId");
    return Reply({{"registrationId", call.store.RegisterPush(call.player->id, deviceOs, pushId)}});
}

int EntryCount(const Request& request)
{
    const auto given = request.query.find("entryCount");
    if (given == request.query.end())
        return kDefaultMessageCount;
    const std::string_view text = given->second;
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    // "12" gives 12 and "0" is allowed. "12x" stops before the end, "-1" is negative, and an empty
    // text or a number too large for an int sets the error, so these are bad requests.
    if (error != std::errc() || end != text.end() || count < 0)
        throw BadRequest("'entryCount' must be a count");
    return count;
}

Response ListMessages(const Call& call)
{
    Json list = Json::array();
    for (const Message& message : call.store.NewestMessages(call.player->id, EntryCount(call.request))) {
        list.push_back({{"messageId", message.id},
                        {"extCode", message.extCode},
                        {"data", Json::parse(message.dataJson)},
                        {"status", message.status},
                        {"when", message.sentAt}});
    }
    return Reply({{"messageList", list}});
}

Response UpdateMessage(const Call& call)
{
    // The name is what the route's "*" matched: "42" for "/messages/42".
    if (!call.store.SetMessageStatus(call.player->id, call.name, call.attributes.NonEmptyText("status")))
        throw NotFound("message " + call.name);
    return EmptyReply();
}

// Api::Run turns away a request without a valid token before it calls an Access::Player handler,
// so those use call.player unchecked. In an Access::Open handler it can be null.
constexpr Route kRoutes[] = {
    {"POST", "/auth/device", Access::Open, LogInWithDevice},
    {"POST", "/auth/facebook", Access::Open, LogInWithFacebook},
    {"GET", "/account", Access::Player, GetAccount},
    {"POST", "/account/details", Access::Player, ChangeDetails},
    {"POST", "/events/SetSegmentsSet", Access::Player, SetSegments},
    {"POST", "/events/ChangeFirstSessionSegment", Access::Player, EndFirstSession},
    {"POST", "/push/registrations", Access::Player, RegisterPush},
    {"GET", "/messages", Access::Player, ListMessages},
    {"POST", "/messages/*", Access::Player, UpdateMessage},
};

} // namespace

std::span<const Route> AccountRoutes()
{
    return kRoutes;
}

} // namespace Server
