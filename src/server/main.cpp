// brimlow-server: the local backend as a program of its own.
#include "server/LocalBackend.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int kUsageExitCode = 2;
constexpr std::string_view kUsage = R"(Usage: brimlow-server --data-dir DIR [--port N] [--content-dir DIR]

Runs Brimlow's backend on 127.0.0.1 until it is interrupted or terminated.

  --data-dir DIR     where the accounts and uploads are kept
  --port N           the port to listen on (default: any free one)
  --content-dir DIR  the built content (default: ../share/brimlow/content from this program)
  --help             show this text
)";

// Set apart from other failures so that main can answer a mistake on the command line with the
// usage text and exit code 2. Its handler has to stand before the one for std::exception, which
// would catch it too.
struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

int ParsePort(std::string_view text)
{
    std::uint16_t port = 0;
    // The 16-bit target makes the range check: 70000 gives an error. Text such as 80x parses as 80
    // but leaves end short of the text's end, so it is refused as well.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end())
        throw UsageError("--port needs a number from 0 to 65535");
    return port;
}

Server::LocalBackend::Options ParseOptions(std::span<char*> arguments)
{
    Server::LocalBackend::Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        // Steps the loop's own index onto the value, so that the loop does not read it as an
        // option next. For --port 80 at index 0, the index becomes 1 here and 2 in the loop.
        const auto value = [&] {
            if (++i == arguments.size())
                throw UsageError(name + " needs a value");
            return arguments[i];
        };
        if (name == "--port")
            options.port = ParsePort(value());
        else if (name == "--data-dir")
            options.dataDir = value();
        else if (name == "--content-dir")
            options.contentDir = value();
        else
            throw UsageError("unknown option " + name);
    }
    if (options.dataDir.empty())
        throw UsageError("--data-dir is required");
    if (options.contentDir.empty()) {
        // Found through the running program, so the current directory does not matter:
        // /opt/brimlow/bin/brimlow-server gets /opt/brimlow/share/brimlow/content.
        const auto programDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        options.contentDir = programDir.parent_path() / "share/brimlow/content";
    }
    return options;
}

void KeepCopy(Server::LocalBackend& backend)
{
    // A failure that is handed back is only reported, and the server goes on starting or stopping.
    if (const std::optional<std::string> failure = backend.KeepCopy())
        std::cerr << "brimlow-server: " << *failure << std::endl;
}

void ServeUntilSignalled(const Server::LocalBackend::Options& options)
{
    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Server::LocalBackend backend(options);
    if (const std::string recovery = backend.FoundAtStart().Describe(); !recovery.empty())
        std::cerr << "brimlow-server: " << recovery << std::endl;
    // A good copy as the server starts and another as it stops, to go on from should the database be damaged.
    KeepCopy(backend);
    std::cout << "Listening on " << backend.Url() << std::endl;
    int received = 0;
    // A signal that came after the mask was set is still pending and ends this wait at once, so an
    // early Ctrl-C is not lost.
    sigwait(&signals, &received);
    KeepCopy(backend);
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> arguments(argv + 1, argv + argc);
    // Looked for ahead of the parsing, so that --help works without --data-dir and beside an
    // unknown option.
    for (const std::string_view argument : arguments) {
        if (argument == "--help") {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
    }
    try {
        ServeUntilSignalled(ParseOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "brimlow-server: " << error.what() << "\n\n" << kUsage;
        return kUsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "brimlow-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
