// Everything the backend remembers, and all of its SQL. Secrets come in as they are and are stored hashed.
#pragma once

#include "server/rules/Player.h"
#include "server/store/Database.h"
#include "server/store/Safekeeping.h"

#include <optional>

namespace Server {

enum class Login { Device, Facebook };

struct Message
{
    std::string id;
    std::string extCode;
    std::string dataJson;
    std::string status;
    std::int64_t sentAt = 0;
};

class Store
{
public:
    // Checks the database first, and puts the newest good copy in place of a damaged one.
    explicit Store(const std::filesystem::path& dataDir);

    const Recovery& FoundAtStart() const { return _recovery; }
    // Keeps a good copy of the database as it is now; answers with what went wrong.
    std::optional<std::string> KeepCopy(std::int64_t now) { return _safekeeping.KeepCopy(_database, now); }

    Database::Transaction Begin() { return Database::Transaction(_database); }

    // The time that the very first call was given.
    std::int64_t FirstStart(std::int64_t now);

    Player AddPlayer(const Wallet& wallet, std::int64_t now);
    std::optional<Player> FindPlayer(const std::string& id);
    void SavePlayer(const Player& player);

    void AddLogin(Login kind, const std::string& secret, const std::string& playerId);
    std::optional<std::string> OwnerOfLogin(Login kind, const std::string& secret);
    // A name for the player's newest login of that kind which does not give its secret away.
    std::optional<std::string> ExternalId(Login kind, const std::string& playerId);

    std::string IssueToken(const std::string& playerId);
    std::optional<Player> PlayerOfToken(const std::string& token);

    // Returns the registration's id.
    std::string RegisterPush(const std::string& playerId, const std::string& deviceOs,
                             const std::string& pushId);

    void SendMessage(const std::string& playerId, const std::string& extCode, const std::string& dataJson,
                     std::int64_t now);
    std::vector<Message> NewestMessages(const std::string& playerId, int count);
    // False when the player has no such message.
    bool SetMessageStatus(const std::string& playerId, const std::string& messageId,
                          const std::string& status);

    std::string IssueUploadTicket(const std::string& playerId, std::int64_t now);
    // Uses the ticket up and returns the id of its player.
    std::optional<std::string> RedeemUploadTicket(const std::string& ticket, std::int64_t now);

    // Returns the link's code, which is the same each time.
    std::string ShortenLink(const std::string& link);
    std::optional<std::string> ResolveLink(const std::string& code);

    void SavePatternData(const std::string& playerId, int patternId, const std::string& dataJson);
    // What the player's stored pattern data takes, leaving one pattern out.
    std::int64_t PatternDataBytes(const std::string& playerId, int exceptPatternId);

private:
    Safekeeping _safekeeping;
    Recovery _recovery;
    Database _database;
};

} // namespace Server
