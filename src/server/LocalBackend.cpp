/*
 * Joins the Api, which answers requests, to the HttpServer, which receives them; the public
 * methods forward to one of the two.
 */
#include "server/LocalBackend.h"

#include "server/api/Api.h"
#include "server/http/HttpServer.h"

#include <ctime>

namespace Server {

namespace {

std::int64_t SystemClock()
{
    return std::time(nullptr);
}

} // namespace

struct LocalBackend::Parts
{
    explicit Parts(const Options& options)
        : api(options.dataDir, options.contentDir, options.clock ? options.clock : SystemClock),
          http(options.port, [this](const Request& request) { return api.Answer(request); })
    {
    }

    // Members are built in this order and destroyed in reverse, so the server, whose callback uses
    // api, starts after it and is gone before it.
    Api api;
    HttpServer http;
};

LocalBackend::LocalBackend(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because the unique_ptr can only delete Parts where its definition is known.
LocalBackend::~LocalBackend() = default;

const Recovery& LocalBackend::FoundAtStart() const
{
    return _parts->api.FoundAtStart();
}

std::optional<std::string> LocalBackend::KeepCopy()
{
    return _parts->api.KeepCopy();
}

int LocalBackend::Port() const
{
    return _parts->http.Port();
}

std::string LocalBackend::Url() const
{
    return _parts->http.Url();
}

} // namespace Server
