// Listens on a loopback port and hands each request to one function, from several threads.
#pragma once

#include "server/http/Http.h"

#include <functional>
#include <memory>
#include <thread>

namespace Server {

class HttpServer
{
public:
    using Handler = std::function<Response(const Request&)>;

    // Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    HttpServer(int port, Handler handler);
    ~HttpServer();

    int Port() const { return _port; }
    std::string Url() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port = 0;
    std::thread _thread;
};

} // namespace Server
