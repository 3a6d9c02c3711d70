/*
 * Checks how a backend starts, stops and survives trouble. The first tests run it inside the test
 * process through the fixture, where resetting the optional stops it. The ServerProgram tests run
 * the real program as a child process, because they kill it or start it again over damaged files.
 * There ServerProcess reads the output up to the line with the port, a Client talks to that port,
 * and End sends a signal and waits for the exit.
 */
#include "BackendFixture.h"
#include "support/BuildPaths.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Server::Testing {
namespace {

using namespace std::chrono_literals;
using ServerLifeCycle = BackendFixture;

// The real brimlow-server, with the content that it finds by itself.
class ServerProcess
{
public:
    // Returns only once the server listens, so a finished object has a port. popen tells no
    // process id, hence the echo; exec keeps that id, so signals reach the server itself and not a
    // shell.
    explicit ServerProcess(const std::filesystem::path& dataDir)
    {
        // The shell tells its process id and then becomes the server, whose messages come before the address.
        const std::string command = "echo $$; exec '" + BinFolder().string() +
                                    "/brimlow-server' --data-dir '" + dataDir.string() + "' 2>&1";
        _output = popen(command.c_str(), "r");
        if (!_output || std::fscanf(_output, "%d\n", &_id) != 1)
            throw std::runtime_error("brimlow-server did not start");
        std::array<char, 4096> line{};
        // Ends with null once the output closes, so a server that exits early leads to the error
        // below, with its messages.
        while (std::fgets(line.data(), line.size(), _output)) {
            if (std::sscanf(line.data(), "Listening on http://127.0.0.1:%d", &_port) == 1)
                return;
            _told += line.data();
        }
        throw std::runtime_error("brimlow-server did not start: " + _told);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess()
    {
        if (_output)
            End(SIGKILL);
    }

    int Port() const { return _port; }
    // What it said before it listened.
    const std::string& Told() const { return _told; }

    // Returns the wait status.
    int End(int signal)
    {
        kill(_id, signal);
        // pclose waits for the exit, so the next server can take over the data folder after this.
        // The null left behind keeps the destructor from signalling again, and means that End may
        // be called only once. A status of 0 is a normal exit with code 0.
        return pclose(std::exchange(_output, nullptr));
    }

private:
    std::FILE* _output = nullptr;
    pid_t _id = 0;
    int _port = 0;
    std::string _told;
};

std::string StartError(const LocalBackend::Options& options)
{
    try {
        // The backend stops again before the caller gets the answer, so a successful start does
        // not keep the port.
        const LocalBackend backend(options);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST_F(ServerLifeCycle, AFailedStartSaysWhy)
{
    const int port = backend->Port();
    // A data folder of its own, so that the running backend is in the way with its port and not
    // with its data.
    const LocalBackend::Options samePort{
        .dataDir = folder / "other", .contentDir = folder / "content", .port = port};
    EXPECT_NE(StartError(samePort).find("port " + std::to_string(port)), std::string::npos);
    EXPECT_NE(StartError({.dataDir = folder / "other", .contentDir = folder / "none"}).find("catalogue.json"),
              std::string::npos);

    backend.reset();
    EXPECT_EQ(StartError(samePort), "") << "a port is free as soon as its backend has stopped";
}

TEST_F(ServerLifeCycle, IdleConnectionsHoldUpNeitherOthersNorTheStop)
{
    std::vector<httplib::Client> idle;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i) {
        // The clients live until the end of the test, so their connections are not closed from
        // this side before the backend stops.
        httplib::Client& client = idle.emplace_back("127.0.0.1", backend->Port());
        client.set_keep_alive(true);
        ASSERT_TRUE(client.Get("/ping"));
    }
    backend.reset();
    // Waiting for a single idle connection would take five seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(ServerLifeCycle, ManyIdleConnectionsLeaveRoomForAPingAndAQuickStop)
{
    constexpr int kIdle = 200;
    const auto connect = [port = backend->Port()] {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a lambda
        // that returns an int.
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    };
    // Keep-alive connections that fell quiet after a request, and connections that never say a word.
    constexpr int kQuiet = 24;
    std::vector<std::unique_ptr<httplib::Client>> quiet;
    for (int i = 0; i < kQuiet; ++i) {
        auto& client = quiet.emplace_back(std::make_unique<httplib::Client>("127.0.0.1", backend->Port()));
        client->set_keep_alive(true);
        ASSERT_TRUE(client->Get("/ping"));
    }
    std::vector<int> silent;
    // Opens the other 176 of the 200 connections.
    for (int i = kQuiet; i < kIdle; ++i)
        silent.push_back(connect());

    httplib::Client pinger("127.0.0.1", backend->Port());
    pinger.set_read_timeout(3s);
    // The later rounds come after the pinger's own connection has fallen quiet.
    for (int round = 0; round < 3; ++round) {
        const auto asked = std::chrono::steady_clock::now();
        const httplib::Result answer = pinger.Get("/ping");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s) << "round " << round;
        std::this_thread::sleep_for(100ms);
    }

    const auto stopping = std::chrono::steady_clock::now();
    backend.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1s);
    // Closed only after the stop has been timed, so the backend cannot count on the clients to
    // hang up.
    for (const int socket : silent)
        close(socket);
}

TEST(ServerProgram, BeingKilledLosesNoAnsweredChange)
{
    // Declared before the servers, so it is removed after their processes have ended.
    const TemporaryFolder folder;
    ServerProcess first(folder / "data");
    Client client{first.Port()};
    client.LogIn("device");
    const int startingCoins = client.Balance("Coins");

    std::atomic<int> answered = 0;
    std::atomic<bool> stopped = false;
    // The server dies in the middle of a request, which the client may still be writing.
    std::signal(SIGPIPE, SIG_IGN);
    std::thread earner([&] {
        // Earns one coin at a time and waits for the answer, so at most one request is under way
        // when the kill comes.
        while (client.Spend("Coins", -1).status == 200)
            ++answered;
        stopped = true;
    });
    // Watching stopped as well keeps this from spinning forever if a request fails early.
    while (answered < 25 && !stopped)
        std::this_thread::yield();
    first.End(SIGKILL);
    // Joined before the ASSERT, which may leave the function: destroying a thread that is still
    // joinable ends the whole program. The join also makes it fine to change client.port below.
    earner.join();
    ASSERT_GE(answered, 25);

    ServerProcess second(folder / "data");
    client.port = second.Port();
    const int earned = client.Balance("Coins").get<int>() - startingCoins;
    // With 25 answers there must be 25 new coins or 26: the server may have stored the last change
    // and died before it could answer.
    EXPECT_GE(earned, answered);
    EXPECT_LE(earned, answered + 1);
    EXPECT_EQ(second.End(SIGTERM), 0);
}

// On its own, the server goes on from the copy that it kept as it stopped, says so, and begins anew only
// when no copy is good.
TEST(ServerProgram, GoesOnFromItsCopyOfADamagedDatabase)
{
    const TemporaryFolder folder;
    const auto damage = [&](const std::string& name) {
        // Throws if the file does not exist, so damaging a copy also proves that it was made.
        std::filesystem::resize_file(folder / ("data/" + name), 1000);
    };
    int coins = 0;
    {
        ServerProcess first(folder / "data");
        Client client{first.Port()};
        client.LogIn("device");
        client.Spend("Coins", -500);
        coins = client.Balance("Coins");
        // Has to be SIGTERM, as the copy is made during an orderly stop.
        EXPECT_EQ(first.End(SIGTERM), 0);
    }
    damage("backend.sqlite");
    {
        ServerProcess second(folder / "data");
        EXPECT_THAT(second.Told(), testing::HasSubstr("set aside as " +
                                                      (folder / "data/backend.sqlite.damaged-1").string()));
        EXPECT_THAT(second.Told(), testing::HasSubstr("took its place"));
        Client client{second.Port()};
        EXPECT_EQ(client.LogIn("device")["/newPlayer"], false);
        EXPECT_EQ(client.Balance("Coins"), coins);
        EXPECT_EQ(second.End(SIGTERM), 0);
    }
    // The two orderly stops have left two copies by now. Each must be spoiled along with the
    // database, or the server could go on from a good one.
    for (const std::string name : {"backend.sqlite", "backend.sqlite.copy-1", "backend.sqlite.copy-2"})
        damage(name);
    ServerProcess third(folder / "data");
    EXPECT_THAT(third.Told(), testing::HasSubstr("no good copy"));
    Client client{third.Port()};
    EXPECT_EQ(client.LogIn("device")["/newPlayer"], true);
}

} // namespace
} // namespace Server::Testing
