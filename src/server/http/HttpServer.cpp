#include "server/http/HttpServer.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <map>
#include <set>

namespace Server {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = std::size_t{4} << 20;
// Threads for the connections that bring requests; the quiet ones are only watched.
constexpr std::size_t kThreads = 32;
// How long a connection is kept open without a request.
constexpr int kIdleMilliseconds = 5000;
// How long a thread waits for the next request of a connection before the watcher takes it over. A client
// that sends one request after another is answered without changing threads.
constexpr int kLingerMilliseconds = 20;
constexpr int kBacklog = 128;

constexpr int kNotFound = 404;
constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;

// The library caps only plain bodies of a declared length, so no other kind is read at all.
std::optional<int> UnreadableBodyStatus(const httplib::Request& request)
{
    if (request.has_header("Transfer-Encoding") ||
        (request.method != "GET" && !request.has_header("Content-Length")))
        return kLengthRequired;
    if (request.has_header("Content-Encoding"))
        return kUnsupportedMediaType;
    return std::nullopt;
}

// The body of an error that is found before the handler is asked.
std::string ErrorBody(int status)
{
    const auto body = [](const std::string& code, const std::string& message) {
        return R"({"error":{"code":")" + code + R"(","message":")" + message + R"("}})";
    };
    switch (status) {
    case kNotFound:
        return body("NotFound", "There is no such route");
    case kLengthRequired:
        return body("BadRequest", "The request needs a Content-Length");
    case kPayloadTooLarge:
        return body("BadRequest", "The body is too large");
    case kUnsupportedMediaType:
        return body("BadRequest", "The body must not be compressed");
    default:
        return body("BadRequest", "The request is malformed");
    }
}

Request Convert(const httplib::Request& from, std::string origin)
{
    constexpr std::string_view kBearer = "Bearer ";
    Request request;
    request.origin = std::move(origin);
    request.method = from.method;
    request.path = from.path;
    request.query.insert(from.params.begin(), from.params.end());
    request.body = from.body;
    if (const std::string header = from.get_header_value("Authorization"); header.starts_with(kBearer))
        request.bearerToken = header.substr(kBearer.size());
    if (const auto part = from.files.find("file"); part != from.files.end())
        request.file = UploadedFile{part->second.filename, part->second.content};
    return request;
}

} // namespace

// Keeps track of its connections, because the library's own loop waits out every idle one when it stops.
// A connection holds a thread only while it brings requests: one that falls quiet is watched by a thread of
// its own, with all the other quiet ones, so that idle clients can never take every thread.
class HttpServer::Listener : public httplib::Server
{
public:
    Listener() : _pool(kThreads), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        if (_wake < 0)
            throw std::runtime_error("Cannot make the server's wake-up channel");
        new_task_queue = [this] { return new Borrowed(_pool); };
        set_tcp_nodelay(true);
        set_payload_max_length(kMaxBodyBytes);
        // The default, SO_REUSEPORT, would share a taken port without a word.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const auto status = UnreadableBodyStatus(request);
            if (!status)
                return HandlerResponse::Unhandled;
            response.status = *status;
            return HandlerResponse::Handled;
        });
        set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (response.body.empty())
                response.set_content(ErrorBody(response.status), "application/json");
        });
        _watcher = std::thread([this] { Watch(); });
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // After the accepting loop has ended.
    ~Listener() override
    {
        Stop();
        _watcher.join();
        // Each connection still in hand sees the stop and closes.
        _pool.shutdown();
        close(_wake);
    }

    // Returns the port, or -1.
    int Bind(int port)
    {
        if (port == 0)
            port = bind_to_any_port(kLoopback);
        else if (!bind_to_port(kLoopback, port))
            port = -1;
        // With the library's backlog of five, a burst of connections waits a second for its retry.
        if (port > 0)
            ::listen(svr_sock_, kBacklog);
        return port;
    }

    void Stop()
    {
        stop();
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        // Only the reading side, so that an answer under way still goes out.
        for (const socket_t socket : _connections)
            shutdown(socket, SHUT_RD);
        Wake();
    }

private:
    // Lends the pool to the accepting loop, which would otherwise make one of its own and end it.
    class Borrowed : public httplib::TaskQueue
    {
    public:
        explicit Borrowed(httplib::ThreadPool& pool) : _pool(pool) {}
        void enqueue(std::function<void()> task) override { _pool.enqueue(std::move(task)); }
        void shutdown() override {}

    private:
        httplib::ThreadPool& _pool;
    };

    using Clock = std::chrono::steady_clock;

    bool process_and_close_socket(socket_t socket) override
    {
        if (Admit(socket))
            Carry(socket);
        else
            CloseSocket(socket);
        return true;
    }

    bool Admit(socket_t socket)
    {
        const std::scoped_lock lock(_mutex);
        return !_stopping && _connections.insert(socket).second;
    }

    // Answers the requests of a connection as long as they follow one another, then hands it to the watcher.
    void Carry(socket_t socket)
    {
        for (;;) {
            pollfd readable{socket, POLLIN, 0};
            const int ready = poll(&readable, 1, kLingerMilliseconds);
            if (_stopping || ready < 0 || (ready > 0 && !Serve(socket))) {
                Drop(socket);
                return;
            }
            if (ready == 0) {
                Park(socket);
                return;
            }
        }
    }

    // Answers one request, and tells whether the connection can carry another.
    bool Serve(socket_t socket)
    {
        bool closed = false;
        bool bodyLeftUnread = false;
        const auto prepare = [&](httplib::Request& request) {
            bodyLeftUnread = UnreadableBodyStatus(request).has_value();
            // Answers go out whole and plain: on loopback, compressing them only costs time.
            request.headers.erase("Accept-Encoding");
            request.ranges.clear();
        };
        const bool answered = httplib::detail::process_client_socket(
            socket, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_,
            [&](httplib::Stream& stream) { return process_request(stream, false, closed, prepare); });
        return answered && !closed && !bodyLeftUnread;
    }

    void Park(socket_t socket)
    {
        {
            const std::scoped_lock lock(_mutex);
            if (!_stopping) {
                _quiet.emplace(socket, Clock::now() + std::chrono::milliseconds(kIdleMilliseconds));
                Wake();
                return;
            }
        }
        Drop(socket);
    }

    void Drop(socket_t socket)
    {
        {
            const std::scoped_lock lock(_mutex);
            _connections.erase(socket);
        }
        CloseSocket(socket);
    }

    static void CloseSocket(socket_t socket)
    {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    void Wake() const
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
    }

    // Gives each quiet connection back to the pool when it brings a request, and closes it when it has
    // been quiet for too long or the server stops.
    void Watch()
    {
        std::vector<pollfd> watched;
        for (;;) {
            int timeout = -1;
            {
                const std::scoped_lock lock(_mutex);
                if (_stopping)
                    break;
                watched.assign(1, {_wake, POLLIN, 0});
                std::optional<Clock::time_point> next;
                for (const auto& [socket, closesAt] : _quiet) {
                    watched.push_back({socket, POLLIN, 0});
                    next = std::min(next.value_or(closesAt), closesAt);
                }
                if (next) {
                    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
                    timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, kIdleMilliseconds));
                }
            }
            poll(watched.data(), watched.size(), timeout);
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t drained = read(_wake, &count, sizeof count);

            std::vector<socket_t> woken;
            std::vector<socket_t> expired;
            {
                const std::scoped_lock lock(_mutex);
                if (_stopping)
                    break;
                const Clock::time_point now = Clock::now();
                for (auto it = std::next(watched.begin()); it != watched.end(); ++it) {
                    const auto quiet = _quiet.find(it->fd);
                    if (quiet == _quiet.end())
                        continue;
                    if (it->revents != 0)
                        woken.push_back(it->fd);
                    else if (quiet->second <= now)
                        expired.push_back(it->fd);
                    else
                        continue;
                    _quiet.erase(quiet);
                }
            }
            for (const socket_t socket : woken)
                _pool.enqueue([this, socket] { Carry(socket); });
            for (const socket_t socket : expired)
                Drop(socket);
        }
        std::map<socket_t, Clock::time_point> quiet;
        {
            const std::scoped_lock lock(_mutex);
            quiet.swap(_quiet);
        }
        for (const auto& entry : quiet)
            Drop(entry.first);
    }

    httplib::ThreadPool _pool;
    std::thread _watcher;
    const int _wake;
    std::mutex _mutex;
    std::set<socket_t> _connections;
    // The connections that wait for their next request, and when each is closed if none comes.
    std::map<socket_t, Clock::time_point> _quiet;
    std::atomic<bool> _stopping = false;
};

HttpServer::HttpServer(int port, Handler handler)
    : _listener(std::make_unique<Listener>()), _port(_listener->Bind(port))
{
    if (_port < 0)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) +
                                 ": it is taken or not allowed");

    const auto answer = [origin = Url(), handler = std::move(handler)](const httplib::Request& request,
                                                                       httplib::Response& response) {
        const Response result = handler(Convert(request, origin));
        response.status = result.status;
        response.set_content(result.body, result.contentType);
    };
    _listener->Get(".*", answer).Post(".*", answer);

    _thread = std::thread([this] { _listener->listen_after_bind(); });
    // A stop that came before the accepting loop began would be lost.
    while (!_listener->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    _listener->Stop();
    _thread.join();
}

std::string HttpServer::Url() const
{
    return std::string("http://") + kLoopback + ":" + std::to_string(_port);
}

} // namespace Server
