// The game's backend, answering HTTP on the loopback interface for as long as the object lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    // port is taken or a folder cannot be used.
    explicit LocalBackend(const Options& options);
    // Finishes the requests under way and drops idle connections.
    ~LocalBackend();

    int Port() const;
    // "http://127.0.0.1:PORT"
    std::string Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Server
