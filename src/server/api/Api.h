// Answers a request: finds its route, checks its token and runs it as one transaction.
#pragma once

#include "server/api/Route.h"

#include <functional>
#include <mutex>

namespace Server {

class Api
{
public:
    Api(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
        std::function<std::int64_t()> clock);

    // May be called from any thread; requests take turns. Every failure becomes an error response.
    Response Answer(const Request& request);

    const Recovery& FoundAtStart() const { return _store.FoundAtStart(); }
    // Waits for the request under way; answers with what went wrong.
    std::optional<std::string> KeepCopy();

private:
    Response Run(const Route& route, const Request& request);

    std::function<std::int64_t()> _clock;
    std::filesystem::path _uploadsDir;
    std::mutex _mutex;
    Store _store;
    Content _content;
};

} // namespace Server
