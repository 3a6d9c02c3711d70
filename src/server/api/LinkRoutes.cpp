// Short links, and the use of an invitation or a promotion's link.
#include "server/Failure.h"
#include "server/api/Route.h"

#include <nlohmann/json.hpp>

namespace Server {

namespace {

std::string WebAddress(const Attributes& attributes, const std::string& name)
{
    std::string address = attributes.Text(name);
    if (!address.starts_with("https://") && !address.starts_with("http://"))
        throw BadRequest("'" + name + "' must be a web address");
    return address;
}

Response CreateLink(const Call& call)
{
    std::string prefix = WebAddress(call.attributes, "domainUriPrefix");
    if (!prefix.ends_with('/'))
        prefix += '/';
    const std::string code = call.store.ShortenLink(WebAddress(call.attributes, "link"));
    return Reply({{"shortLink", prefix + code}, {"warnings", Json::array()}});
}

Response ResolveLink(const Call& call)
{
    const auto link = call.store.ResolveLink(call.name);
    if (!link)
        throw NotFound("link " + call.name);
    return Reply({{"link", *link}});
}

// Not an error even when the link is turned down: the game would show an error's raw text to the player.
Response LinkStatus(const char* status)
{
    return EventReply({{"Status", status}});
}

void ThankInviter(const Call& call, Player inviter, const Attributes& inviteData)
{
    if (inviteData.Has("rewardsInviter")) {
        for (const Attributes& reward : inviteData.Objects("rewardsInviter"))
            inviter.wallet.TopUp({CurrencyNamed(reward.Text("Currency")), reward.Integer("Amount", 0)});
    }
    call.store.SavePlayer(inviter);
    const Json guest = {{"userId", call.player->id}};
    call.store.SendMessage(inviter.id, "InviteUsed", guest.dump(), call.now);
}

Response UseLink(const Call& call)
{
    const bool isInvite = call.attributes.Text("type") == "invite";
    const std::string id = call.attributes.Text("id");
    const Attributes data = call.attributes.Object("data");

    if (isInvite && id == call.player->id)
        return LinkStatus("OwnLink");
    const std::optional<Player> inviter = isInvite ? call.store.FindPlayer(id) : std::nullopt;
    if (isInvite ? !inviter : !call.content.ReadRemoteConfig().contains(id))
        return LinkStatus("UnknownLink");
    // Any type but "invite" names the same promotion, so changing it must not make a new link.
    if (!call.player->usedLinks.insert((isInvite ? "invite:" : "promo:") + id).second)
        return LinkStatus("AlreadyUsed");

    if (inviter)
        ThankInviter(call, *inviter, data);
    return LinkStatus("Success");
}

constexpr Route kRoutes[] = {
    {"POST", "/links", Access::Open, CreateLink},
    {"GET", "/links/*", Access::Open, ResolveLink},
    {"POST", "/events/UseLink", Access::Player, UseLink},
};

} // namespace

std::span<const Route> LinkRoutes()
{
    return kRoutes;
}

} // namespace Server
