// What a player sends to be kept: files, such as the log, and built patterns.
#include "server/Failure.h"
#include "server/Files.h"
#include "server/api/Route.h"
#include "server/content/Catalogue.h"
#include "server/store/PlayerJson.h"

#include <nlohmann/json.hpp>

namespace Server {

namespace {

Response GetUploadUrl(const Call& call)
{
    const std::string ticket = call.store.IssueUploadTicket(call.player->id, call.now);
    return Reply({{"url", call.request.origin + "/uploads/" + ticket}});
}

Response Upload(const Call& call)
{
    const auto playerId = call.store.RedeemUploadTicket(call.name, call.now);
    if (!playerId)
        throw NotFound("such upload address, or it has been used");
    const auto& file = call.request.file;
    if (!file)
        throw BadRequest("The form needs the file part 'file'");
    const std::filesystem::path path = call.uploadsDir / *playerId / SafeName(file->name);
    MakePrivateFolder(path.parent_path());
    WriteFile(path, file->bytes);
    return EmptyReply();
}

// Room for the data of far more patterns than a player builds, and no more.
constexpr std::int64_t kMostPatternDataBytes = 16'000'000;

Response SavePatternData(const Call& call)
{
    const int patternId = call.attributes.Integer("patternId");
    const std::string data = call.attributes.Object("patternData").AsJsonText();
    // A player's own patterns are made on the device, so any id of theirs stands for one.
    if (patternId < kFirstImportedPatternId && !call.content.GetCatalogue().FindPattern(patternId))
        throw Refusal("UnknownPattern", "There is no pattern " + std::to_string(patternId));
    const std::int64_t others = call.store.PatternDataBytes(call.player->id, patternId);
    if (others + std::ssize(data) > kMostPatternDataBytes)
        throw Refusal("TooMuchData", "There is no more room for this player's pattern data");
    call.store.SavePatternData(call.player->id, patternId, data);
    return EventReply({{"wallet", WalletJson(call.player->wallet)}});
}

constexpr Route kRoutes[] = {
    {"POST", "/uploads", Access::Player, GetUploadUrl},
    {"POST", "/uploads/*", Access::Open, Upload},
    {"POST", "/events/savePatternData", Access::Player, SavePatternData},
};

} // namespace

std::span<const Route> UploadRoutes()
{
    return kRoutes;
}

} // namespace Server
