// How far the server program goes: N players at once, each from an address of its own and on a connection that it
// keeps, play duels against the house and look at their lists, flat out and with a second of thought before each
// request, on average. Prints, for each N, the requests answered a second and those turned away to be sent again, the
// median and 99th percentile of the times to their answers, the server's memory and the size of its database.
//
//     load_bench [N...]    (10 100 500 1000 unless given; --help for the rest)

#include "server/FileLimit.h"
#include "server/HostileClients.h"
#include "server/Player.h"
#include "support/Program.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace {

using namespace server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto RUN = 10s;
constexpr auto THOUGHT = 1s;
/// Before a request is sent again, as the game sends it again: after no answer, or when the server turned it away
/// with "try again" (a list with no room in its line).
constexpr auto PAUSE = 100ms;
constexpr int MOST_TURNED_AWAY = 50;
constexpr std::string_view TRY_AGAIN = R"("mensaje":"ERROR_CONEXION")";

/// The server program on free ports, with a database of its own.
class Target {
public:
    Target()
        : program_(fmt::format("'{}' --port 0 --realtime-port 0 --house-delay 0 --db '{}'", SERVER_PROGRAM,
                               folder_.file("server.db"))),
          port(program_.readPort()) {}

    /// Of the server, from its status: "VmRSS" or "VmHWM".
    double memoryMiB(std::string_view which) const {
        std::ifstream lines("/proc/" + std::to_string(program_.id()) + "/status");
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(which))
                return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        return 0;
    }

    /// From now on, "VmHWM" is the peak since this moment.
    void forgetPeak() const { std::ofstream("/proc/" + std::to_string(program_.id()) + "/clear_refs") << "5"; }

    double databaseMiB() const {
        double bytes = 0;
        for (const char* suffix : {"", "-wal"})
            if (const auto file = folder_.file(std::string("server.db") + suffix); std::filesystem::exists(file))
                bytes += static_cast<double>(std::filesystem::file_size(file));
        return bytes / (1 << 20);
    }

private:
    support::TempFolder folder_;
    support::Program program_;

public:
    const int port;
};

/// What all players have measured, in milliseconds, and how often the server told one to try again.
class Times {
public:
    void add(double milliseconds) {
        const std::scoped_lock lock(mutex_);
        times_.push_back(milliseconds);
    }
    std::vector<double> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(times_, {});
    }

    std::atomic<int> turnedAway = 0;

private:
    std::mutex mutex_;
    std::vector<double> times_;
};

/// Posts over one connection from the player's own address, and opens another when the server has closed it.
Transport keptFrom(const std::string& from, int port, Times& times, const std::atomic<bool>& thinking,
                   const std::atomic<bool>& measuring) {
    auto socket = std::make_shared<std::optional<RawSocket>>();
    return [=, &times, &thinking, &measuring](const std::string& request) {
        if (thinking) {
            // From half to one and a half of it, so that the players do not all ask at one moment.
            thread_local std::minstd_rand luck(std::hash<std::string>()(from));
            std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::milliseconds>(
                THOUGHT * std::uniform_real_distribution(0.5, 1.5)(luck)));
        }
        // From the first time it is sent to its answer, pauses included: what the player waits.
        const auto start = Clock::now();
        for (int attempt = 0, turnedAway = 0;;) {
            if (!*socket || socket->value().closed(0ms))
                socket->emplace(port, from);
            const std::string answer =
                socket->value().send(postHead(request) + request) ? socket->value().receiveAnswer(30s) : std::string();
            const std::size_t body = answer.find("\r\n\r\n");
            if (!answer.starts_with("HTTP/1.1 200 ") || body == std::string::npos) {
                socket->reset();
                if (++attempt == 3)
                    throw std::runtime_error("no answer");
            } else if (answer.find(TRY_AGAIN, body) != std::string::npos && ++turnedAway < MOST_TURNED_AWAY) {
                if (measuring)
                    ++times.turnedAway;
            } else {
                if (measuring)
                    times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                return answer.substr(body + 4);
            }
            std::this_thread::sleep_for(PAUSE);
        }
    };
}

double percentile(std::vector<double>& times, double share) {
    if (times.empty())
        return 0;
    const auto at = times.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, at);
    return *at;
}

/// N players at once on a fresh server, each playing duels against the house to their ends, one after another.
void measure(int players, bool think) {
    Target target;
    Times times;
    // From the first request, so that players who think do not all sign up at one moment either.
    const std::atomic<bool> thinking = think;
    std::atomic<bool> measuring = false;
    std::atomic<bool> stop = false;
    std::atomic<int> failed = 0;
    std::mutex firstFailureGuard;
    std::string firstFailure;
    {
        std::vector<std::jthread> threads;
        std::atomic<int> ready = 0;
        for (int i = 0; i < players; ++i)
            threads.emplace_back([&, i] {
                try {
                    const std::string from = fmt::format("127.20.{}.{}", i / 250, i % 250 + 1);
                    Player player(keptFrom(from, target.port, times, thinking, measuring));
                    ++ready;
                    while (!stop) {
                        player.send("crear_partida_duelo_preg", {{"idJugador2", 1}, {"idioma", "en"}});
                        while (!stop && player.takeTurns())
                            player.lists();
                    }
                } catch (const std::exception& error) {
                    const std::scoped_lock lock(firstFailureGuard);
                    if (!stop && failed++ == 0)
                        firstFailure = error.what();
                }
            });
        while (ready + failed < players)
            std::this_thread::sleep_for(10ms);
        // The sign-ups hash their passwords, which the players' load does not.
        target.forgetPeak();
        std::this_thread::sleep_for(think ? 2 * THOUGHT : 1s);
        measuring = true;
        std::this_thread::sleep_for(RUN);
        measuring = false;
        stop = true;
    }
    std::vector<double> answered = times.take();
    const auto perSecond = [](double count) { return count / std::chrono::seconds(RUN).count(); };
    fmt::print("{:>8} {:>6} {:>10.0f} {:>9.0f} {:>9.2f} {:>9.2f} {:>11.1f} {:>10.1f} {:>8.1f} {:>7}\n", players,
               think ? "1 s" : "none", perSecond(static_cast<double>(answered.size())),
               perSecond(times.turnedAway.load()), percentile(answered, 0.5), percentile(answered, 0.99),
               target.memoryMiB("VmRSS"), target.memoryMiB("VmHWM"), target.databaseMiB(), failed.load());
    if (failed > 0)
        fmt::print("         the first failure: {}\n", firstFailure);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> counts{10, 100, 500, 1000};
    CLI::App app("Measures how many players at once the server program serves on this machine.", "load_bench");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("load_bench: {}\n", error.what()); });
    app.add_option("players", counts, "Players at once, for each run")
        ->type_name("N")
        ->check(CLI::Range(1, 5000))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    server::raiseFileLimit();

    fmt::print("{:>8} {:>6} {:>10} {:>9} {:>9} {:>9} {:>11} {:>10} {:>8} {:>7}\n", "players", "think", "requests/s",
               "again/s", "p50 ms", "p99 ms", "memory MiB", "peak MiB", "db MiB", "failed");
    for (const bool think : {false, true})
        for (const int players : counts)
            measure(players, think);
    return 0;
}
