/*
 * Turns each request of the backend into SQL over a single connection, and the rows of text back
 * into values. A secret is hashed on its way in, both when it is stored and when it is looked up,
 * so the two hashes match. Methods that run several statements open no transaction of their own; a
 * caller that needs them to take effect together holds one from Begin. The player is kept as one
 * JSON record, while what has to be searched for has its own tables.
 */
#include "server/store/Store.h"

#include "server/Files.h"
#include "server/store/PlayerJson.h"
#include "server/store/Secrets.h"

namespace Server {

namespace {

// Twelve bytes make an id of 24 hexadecimal characters.
constexpr std::size_t kIdBytes = 12;
constexpr std::size_t kSecretBytes = 32;
constexpr std::int64_t kTokensPerPlayer = 16;
constexpr std::int64_t kUploadTicketSeconds = 3600;

// The script runs at each start, hence IF NOT EXISTS. Safekeeping also takes the expected tables
// from it: a new table can be added freely, but changing a column or dropping a table makes
// existing databases, and their copies, count as damaged.
constexpr const char* kSchema = R"(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS first_start (time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS logins (
    kind TEXT, hash TEXT, player TEXT NOT NULL REFERENCES players, external_id TEXT NOT NULL,
    PRIMARY KEY (kind, hash));
CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players);
CREATE TABLE IF NOT EXISTS push_registrations (
    hash TEXT PRIMARY KEY, id TEXT NOT NULL, player TEXT NOT NULL REFERENCES players, device_os TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS messages (
    id TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players, ext_code TEXT NOT NULL, data TEXT NOT NULL,
    status TEXT NOT NULL, sent_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS upload_tickets (
    hash TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES players, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS links (code TEXT PRIMARY KEY, link TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS pattern_data (
    player TEXT REFERENCES players, pattern INTEGER, data TEXT NOT NULL, PRIMARY KEY (player, pattern));
COMMIT;
)";

// The constructor calls this twice, so making the folder has to bear repetition.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir)
{
    MakePrivateFolder(dataDir);
    return dataDir / "backend.sqlite";
}

// These words are stored in the logins table; changing one would cut off the logins stored under
// it.
const char* NameOf(Login kind)
{
    return kind == Login::Device ? "device" : "facebook";
}

std::optional<std::string> FirstValue(const std::vector<Database::Row>& rows)
{
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list.
// Prepare has to come between the other two, since it may replace the file that the database then
// opens.
Store::Store(const std::filesystem::path& dataDir)
    : _safekeeping(DatabaseFile(dataDir), kSchema), _recovery(_safekeeping.Prepare()),
      _database(DatabaseFile(dataDir))
{
    _database.RunScript(kSchema);
}

std::int64_t Store::FirstStart(std::int64_t now)
{
    // The row is inserted only while the table is empty: calls with 100 and then 200 both answer
    // 100. After this there is a row, so value() below finds one.
    _database.Run("INSERT INTO first_start SELECT ? WHERE NOT EXISTS (SELECT * FROM first_start)", {now});
    return std::stoll(FirstValue(_database.Run("SELECT time FROM first_start")).value());
}

Player Store::AddPlayer(const Wallet& wallet, std::int64_t now)
{
    Player player;
    player.id = RandomHex(kIdBytes);
    player.createdAt = now;
    player.wallet = wallet;
    _database.Run("INSERT INTO players VALUES (?, ?)", {player.id, EncodePlayer(player)});
    return player;
}

std::optional<Player> Store::FindPlayer(const std::string& id)
{
    const auto record = FirstValue(_database.Run("SELECT record FROM players WHERE id = ?", {id}));
    return record ? std::optional(DecodePlayer(*record)) : std::nullopt;
}

void Store::SavePlayer(const Player& player)
{
    // The whole record is replaced, so changes made by others since this player was read are lost.
    // An unknown id changes nothing and is not reported.
    _database.Run("UPDATE players SET record = ? WHERE id = ?", {EncodePlayer(player), player.id});
}

void Store::AddLogin(Login kind, const std::string& secret, const std::string& playerId)
{
    // The last value is the external id, drawn at random and so unrelated to the secret. The same
    // secret added twice for one kind breaks the primary key and throws.
    _database.Run("INSERT INTO logins VALUES (?, ?, ?, ?)",
                  {NameOf(kind), HashOf(secret), playerId, RandomHex(kIdBytes)});
}

std::optional<std::string> Store::OwnerOfLogin(Login kind, const std::string& secret)
{
    return FirstValue(_database.Run("SELECT player FROM logins WHERE kind = ? AND hash = ?",
                                    {NameOf(kind), HashOf(secret)}));
}

std::optional<std::string> Store::ExternalId(Login kind, const std::string& playerId)
{
    // The newest login has the highest rowid and comes first, which is the row that FirstValue
    // takes.
    return FirstValue(
        _database.Run("SELECT external_id FROM logins WHERE kind = ? AND player = ? ORDER BY rowid DESC",
                      {NameOf(kind), playerId}));
}

std::string Store::IssueToken(const std::string& playerId)
{
    std::string token = RandomHex(kSecretBytes);
    // Only the hash is kept, so the token cannot be read back later.
    _database.Run("INSERT INTO tokens VALUES (?, ?)", {HashOf(token), playerId});
    // LIMIT -1 means no limit, and OFFSET skips the newest sixteen, so a player's seventeenth
    // token deletes the oldest.
    _database.Run("DELETE FROM tokens WHERE rowid IN "
                  "(SELECT rowid FROM tokens WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                  {playerId, kTokensPerPlayer});
    return token;
}

std::optional<Player> Store::PlayerOfToken(const std::string& token)
{
    const auto id = FirstValue(_database.Run("SELECT player FROM tokens WHERE hash = ?", {HashOf(token)}));
    return id ? FindPlayer(*id) : std::nullopt;
}

std::string Store::RegisterPush(const std::string& playerId, const std::string& deviceOs,
                                const std::string& pushId)
{
    // A push id seen before keeps its row and its id, moves to the given player and device, and
    // the fresh random id is dropped. RETURNING gives the id that is stored in either case.
    const auto rows = _database.Run("INSERT INTO push_registrations VALUES (?1, ?2, ?3, ?4) "
                                    "ON CONFLICT DO UPDATE SET player = ?3, device_os = ?4 RETURNING id",
                                    {HashOf(pushId), RandomHex(kIdBytes), playerId, deviceOs});
    return FirstValue(rows).value();
}

void Store::SendMessage(const std::string& playerId, const std::string& extCode, const std::string& dataJson,
                        std::int64_t now)
{
    _database.Run("INSERT INTO messages VALUES (?, ?, ?, ?, 'new', ?)",
                  {RandomHex(kIdBytes), playerId, extCode, dataJson, now});
}

std::vector<Message> Store::NewestMessages(const std::string& playerId, int count)
{
    // The rowid follows the order of insertion, so messages sent in the same second still come
    // newest first.
    const auto rows = _database.Run("SELECT id, ext_code, data, status, sent_at FROM messages "
                                    "WHERE player = ? ORDER BY rowid DESC LIMIT ?",
                                    {playerId, count});
    std::vector<Message> messages;
    messages.reserve(rows.size());
    for (const Database::Row& row : rows)
        messages.push_back({row[0], row[1], row[2], row[3], std::stoll(row[4])});
    return messages;
}

bool Store::SetMessageStatus(const std::string& playerId, const std::string& messageId,
                             const std::string& status)
{
    // Asking for the player as well keeps one player from changing another's message. RETURNING
    // gives a row when one was changed, even if the status was already the same.
    const auto changed =
        _database.Run("UPDATE messages SET status = ? WHERE player = ? AND id = ? RETURNING id",
                      {status, playerId, messageId});
    return !changed.empty();
}

std::string Store::IssueUploadTicket(const std::string& playerId, std::int64_t now)
{
    std::string ticket = RandomHex(kSecretBytes);
    // Expired tickets are cleared out here, so the table does not grow with unused ones.
    _database.Run("DELETE FROM upload_tickets WHERE expires_at <= ?", {now});
    // A ticket issued at 1000 expires at 4600: it can be redeemed at 4599 but no longer at 4600.
    _database.Run("INSERT INTO upload_tickets VALUES (?, ?, ?)",
                  {HashOf(ticket), playerId, now + kUploadTicketSeconds});
    return ticket;
}

std::optional<std::string> Store::RedeemUploadTicket(const std::string& ticket, std::int64_t now)
{
    // Looking up and deleting are one statement, so a ticket cannot be redeemed twice.
    return FirstValue(
        _database.Run("DELETE FROM upload_tickets WHERE hash = ? AND expires_at > ? RETURNING player",
                      {HashOf(ticket), now}));
}

std::string Store::ShortenLink(const std::string& link)
{
    // A link that is already stored makes the insert do nothing and the new code is dropped; the
    // query below then finds the first code.
    _database.Run("INSERT OR IGNORE INTO links VALUES (?, ?)", {RandomHex(kIdBytes), link});
    return FirstValue(_database.Run("SELECT code FROM links WHERE link = ?", {link})).value();
}

std::optional<std::string> Store::ResolveLink(const std::string& code)
{
    return FirstValue(_database.Run("SELECT link FROM links WHERE code = ?", {code}));
}

void Store::SavePatternData(const std::string& playerId, int patternId, const std::string& dataJson)
{
    // The player and the pattern form the key, so saving again replaces the earlier data.
    _database.Run("INSERT OR REPLACE INTO pattern_data VALUES (?, ?, ?)", {playerId, patternId, dataJson});
}

std::int64_t Store::PatternDataBytes(const std::string& playerId, int exceptPatternId)
{
    // LENGTH counts characters in text but bytes in a blob, so a two-byte letter counts as 2. The
    // sum over no rows is null, which COALESCE turns into 0.
    const auto bytes = FirstValue(_database.Run("SELECT COALESCE(SUM(LENGTH(CAST(data AS BLOB))), 0) FROM "
                                                "pattern_data WHERE player = ? AND pattern != ?",
                                                {playerId, exceptPatternId}));
    return std::stoll(bytes.value_or("0"));
}

} // namespace Server
