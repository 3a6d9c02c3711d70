// The game's backend, answering HTTP on the loopback interface for as long as the object lives.
#pragma once

#include "server/store/Recovery.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Server {

class LocalBackend
{
public:
    struct Options
    {
        // Holds the database and the uploads; made when missing.
        std::filesystem::path dataDir;
        // The built content: the catalogue, its pictures, the property sets and the bundles.
        std::filesystem::path contentDir;
        // 0 takes any free port.
        int port = 0;
        // Seconds since 1970-01-01 UTC, asked from the server's threads. Empty means the system clock.
        std::function<std::int64_t()> clock = {};
    };

    // Answers requests once it returns. Throws std::runtime_error, with a message for the user, when the
    // port is taken or a folder cannot be used. A damaged database is set aside and replaced by the newest
    // good copy, or by a new database when no copy is good.
    explicit LocalBackend(const Options& options);
    // Finishes the requests under way and drops idle connections.
    ~LocalBackend();

    // What became of the database at the start.
    const Recovery& FoundAtStart() const;
    // Keeps a good copy of the database as it is now, beside it, for a later start to go on from should the
    // database be damaged. Answers with what went wrong; the copies kept before stay.
    std::optional<std::string> KeepCopy();

    int Port() const;
    // "http://127.0.0.1:PORT"
    std::string Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Server
