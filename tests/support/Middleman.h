#pragma once

#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>

/// Stands between the game and its backend, and passes each request on, late, not at all, or with its
/// answer swapped for nonsense after the backend has acted on it. Silent takes the requests and answers
/// none of them until the mode changes. Failing answers events as the backend does when it fails inside,
/// without passing them on, and passes the other requests. Apart from the mode, it can refuse the requests of
/// one route.
class Middleman
{
public:
    enum class Mode {
        Pass,
        Slow,
        Gone,
        Nonsense,
        Silent,
        Failing,
    };

    explicit Middleman(int backendPort) : _backendPort(backendPort) { Listen(); }
    ~Middleman() { Close(); }
    Middleman(const Middleman&) = delete;
    Middleman& operator=(const Middleman&) = delete;

    QUrl Url() const { return QString("http://127.0.0.1:%1").arg(_port); }

    /// Fails the events of these keys, or all of them when none is given.
    void FailEvents(std::set<std::string> keys = {})
    {
        {
            const std::scoped_lock lock(_mutex);
            _failedEvents = std::move(keys);
        }
        SetMode(Mode::Failing);
    }

    void SetMode(Mode mode)
    {
        if (mode == Mode::Gone)
            Close();
        else if (!_server)
            Listen();
        {
            const std::scoped_lock lock(_mutex);
            _mode = mode;
        }
        _modeChanged.notify_all();
    }

    /// Answers each request whose path begins so with the status and body, and passes none of them on;
    /// an empty path refuses nothing.
    void Refuse(const std::string& pathPrefix, int status = 0, const std::string& body = {})
    {
        const std::scoped_lock lock(_mutex);
        _refused = {pathPrefix, status, body};
    }

private:
    struct Refusal
    {
        std::string pathPrefix;
        int status = 0;
        std::string body;
    };

    void Listen()
    {
        _server = std::make_unique<httplib::Server>();
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        _server->Get(".*", handle);
        _server->Post(".*", handle);
        if (_port == 0)
            _port = _server->bind_to_any_port("127.0.0.1");
        else
            ASSERT_TRUE(_server->bind_to_port("127.0.0.1", _port));
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }

    void Close()
    {
        if (!_server)
            return;
        {
            const std::scoped_lock lock(_mutex);
            _closing = true;
        }
        _modeChanged.notify_all();
        _server->stop();
        _thread.join();
        _server.reset();
        _closing = false;
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        {
            std::unique_lock lock(_mutex);
            _modeChanged.wait(lock, [this] { return _mode != Mode::Silent || _closing; });
            if (_closing)
                return;
            if (!_refused.pathPrefix.empty() && request.path.starts_with(_refused.pathPrefix)) {
                response.status = _refused.status;
                response.set_content(_refused.body,
                                     _refused.body.starts_with('{') ? "application/json" : "text/html");
                return;
            }
        }
        if (_mode == Mode::Failing && Fails(request.path)) {
            response.status = 500;
            response.set_content(
                R"({"error":{"code":"Internal","message":"The backend failed; see its console"}})",
                "application/json");
            return;
        }
        if (_mode == Mode::Slow)
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        httplib::Client backend("127.0.0.1", _backendPort);
        httplib::Headers headers;
        if (request.has_header("Authorization"))
            headers.emplace("Authorization", request.get_header_value("Authorization"));
        const httplib::Result answer = request.method == "GET"
                                           ? backend.Get(request.target, headers)
                                           : backend.Post(request.target, headers, request.body,
                                                          request.get_header_value("Content-Type"));
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, answer->get_header_value("Content-Type"));
        if (_mode == Mode::Nonsense)
            SpoilAnswer(response);
    }

    bool Fails(const std::string& path)
    {
        const std::string events = "/events/";
        const std::scoped_lock lock(_mutex);
        return path.starts_with(events) &&
               (_failedEvents.empty() || _failedEvents.contains(path.substr(events.size())));
    }

    void SpoilAnswer(httplib::Response& response)
    {
        static const std::array<std::pair<int, const char*>, 7> kNonsense{{
            {200, ""},
            {200, "<html><body>Welcome</body></html>"},
            {200, "{\"scriptData\":"},
            {200, "[1,2,3]"},
            {200, R"({"scriptData":"none","currencies":[{"Coins":-7}],"error":{}})"},
            {500, R"({"error":"the database is locked"})"},
            {404, "Not Found"},
        }};
        const std::scoped_lock lock(_mutex);
        const auto& [status, body] = kNonsense.at(_random() % kNonsense.size());
        response.status = status;
        response.set_content(body, "application/json");
    }

    const int _backendPort;
    int _port = 0;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<Mode> _mode = Mode::Pass;
    std::set<std::string> _failedEvents;
    std::mutex _mutex;
    std::condition_variable _modeChanged;
    bool _closing = false;
    Refusal _refused;
    std::mt19937 _random{3};
};
