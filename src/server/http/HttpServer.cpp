#include "server/http/HttpServer.h"

#include <httplib.h>
#include <poll.h>

#include <set>

namespace Server {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = std::size_t{4} << 20;
// An open connection holds a thread, and one game opens about six.
constexpr std::size_t kThreads = 32;
constexpr int kIdleMilliseconds = 5000;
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
class HttpServer::Listener : public httplib::Server
{
public:
    Listener()
    {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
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
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        if (Admit(socket)) {
            while (AwaitRequest(socket) && Serve(socket)) {
            }
            const std::scoped_lock lock(_mutex);
            _connections.erase(socket);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    bool Admit(socket_t socket)
    {
        const std::scoped_lock lock(_mutex);
        return !_stopping && _connections.insert(socket).second;
    }

    bool AwaitRequest(socket_t socket) const
    {
        pollfd readable{socket, POLLIN, 0};
        return !_stopping && poll(&readable, 1, kIdleMilliseconds) > 0;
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

    std::mutex _mutex;
    std::set<socket_t> _connections;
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
