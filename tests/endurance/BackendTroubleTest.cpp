#include "backend/account/UserManager.h"
#include "framework/windows/PopUpManager.h"
#include "game/records/WorkFileWork.h"
#include "support/BoardPlayer.h"
#include "support/OnlineTest.h"

#include <httplib.h>

#include <mutex>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kStrawberry = 101;

/// Stands between the game and its backend, and passes each request on, late, not at all, or with its
/// answer swapped for nonsense after the backend has acted on it.
class Middleman
{
public:
    enum class Mode {
        Pass,
        Slow,
        Gone,
        Nonsense,
    };

    explicit Middleman(int backendPort) : _backendPort(backendPort) { Listen(); }
    ~Middleman() { Close(); }
    Middleman(const Middleman&) = delete;
    Middleman& operator=(const Middleman&) = delete;

    QUrl Url() const { return QString("http://127.0.0.1:%1").arg(_port); }

    void SetMode(Mode mode)
    {
        if (mode == Mode::Gone)
            Close();
        else if (!_server)
            Listen();
        _mode = mode;
    }

private:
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
        _server->stop();
        _thread.join();
        _server.reset();
    }

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        if (_mode == Mode::Slow)
            std::this_thread::sleep_for(1500ms);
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
    std::mutex _mutex;
    std::mt19937 _random{3};
};

class BackendTrouble : public OnlineTest
{
protected:
    BackendTrouble() { options.backend = middleman.Url(); }

    int Stitched() const
    {
        return static_cast<int>(std::ranges::count_if(player.Controller().CurrentProgress->pixels,
                                                      [](int color) { return color != kNoColor; }));
    }

    static int SavedStitches()
    {
        const std::optional<ProgressData> progress =
            WorkFileWork::LoadFile<ProgressData>(WorkFileWork::PatternFolder(kStrawberry), "Progress");
        return progress ? static_cast<int>(std::ranges::count_if(progress->pixels,
                                                                 [](int color) { return color != kNoColor; }))
                        : 0;
    }

    /// Stitches up to that many cells, declining the windows that open on the way.
    void StitchUpTo(int cells)
    {
        for (int round = 0; round < 30 && Stitched() < cells && !HasFatalFailure(); ++round) {
            player.StitchPattern(cells - Stitched());
            DeclineWindows();
        }
        ASSERT_EQ(Stitched(), cells);
    }

    void DeclineWindows()
    {
        Advance(1.1);
        for (int tries = 0; tries < 10 && PopUpManager::IsShowing(); ++tries) {
            PressBack();
            Advance(0.5);
        }
        Advance(1);
    }

    Middleman middleman{backend.Url().port()};
    BoardPlayer player{*this};
};

TEST_F(BackendTrouble, InMidGameStopsNeitherStitchingNorSavingAndPaysNothingTwice)
{
    // The game was opened before the middleman was put in its way.
    Open();
    backend.ClearPromotions();
    LaunchAs(Player::Returning);
    const Wallet before = backend.GetWallet();
    Press("First Stitches");
    Press("InsideAlbum/pattern101");
    ASSERT_TRUE(WaitFor("GamePlay"));
    player.WaitForRest();
    const int cells = static_cast<int>(std::ranges::count_if(player.Controller().CurrentData->Pixels,
                                                             [](int color) { return color != kNoColor; }));

    using Mode = Middleman::Mode;
    int quarter = 0;
    for (const Mode mode : {Mode::Slow, Mode::Gone, Mode::Nonsense}) {
        SCOPED_TRACE(static_cast<int>(mode));
        middleman.SetMode(mode);
        waitsForPendingWork = mode != Mode::Slow;
        ASSERT_NO_FATAL_FAILURE(StitchUpTo(cells * ++quarter / 4));
        EXPECT_GE(SavedStitches(), Stitched() - 20) << "Saving has stopped";

        middleman.SetMode(Mode::Pass);
        waitsForPendingWork = true;
        DeclineWindows();
        EXPECT_FALSE(PopUpManager::IsShowing()) << "A window stays";
        player.WaitForRest();
    }

    ASSERT_NO_FATAL_FAILURE(StitchUpTo(cells));
    ASSERT_TRUE(WaitFor("Congrats"));
    Advance(3);
    Press("Congrats/skipButton");
    Press("Congrats/closeButton");
    ASSERT_TRUE(WaitFor("Lobby"));
    Advance(2);
    EXPECT_FALSE(PopUpManager::IsShowing());

    // The gifts at each fifth and the picture's coins, each at most once, and the game agrees.
    const Wallet after = backend.GetWallet();
    EXPECT_GE(after.Coins - before.Coins, 100);
    EXPECT_LE(after.Coins - before.Coins, 140);
    EXPECT_LE(after.Shields - before.Shields, 1);
    EXPECT_LE(after.Cleaners - before.Cleaners, 1);
    EXPECT_LE(after.Bombs - before.Bombs, 1);
    UserManager::instance->UpdateData();
    EXPECT_TRUE(AdvanceUntil([&] { return UserManager::Info().currencies == after; }));
}

} // namespace
