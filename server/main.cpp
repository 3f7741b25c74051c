// kwizendor-server: the game server and the room relay in one program, for people who want to play each other.
#include "server/FileLimit.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "server/relay/Relay.h"
#include "server/relay/Seating.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <optional>

namespace {

constexpr std::uint16_t DEFAULT_PORT = 8470;
/// Requests that wait for their turn in the server's lines keep their threads, up to 56 of them; the others leave room
/// for every other request. More threads than that make the one lock's turns slower for all on a busy machine.
constexpr unsigned HTTP_THREADS = 64;
constexpr unsigned DEFAULT_HOUSE_DELAY = 60;

struct Settings {
    server::HttpFront::Options http{.port = DEFAULT_PORT, .threads = HTTP_THREADS};
    std::uint16_t realtimePort = server::Relay::USUAL_PORT;
    std::string database = "kwizendor-server.db";
    unsigned houseDelay = DEFAULT_HOUSE_DELAY;
    std::string newestVersion{server::gameVersion()};
    std::optional<std::uint64_t> seed;
};

void describeOptions(CLI::App& app, Settings& settings) {
    app.set_version_flag("--version", "kwizendor-server " KWIZENDOR_VERSION);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("kwizendor-server: {}\n", error.what()); });
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", settings.http.host, "Address to listen on")->type_name("ADDR");
    app.add_option("--port", settings.http.port, "Port of the game server; 0 picks a free one")->type_name("N");
    app.add_option("--realtime-port", settings.realtimePort, "Port for live duels; 0 picks a free one")->type_name("N");
    app.add_option("--db", settings.database, "Database file, created when missing")->type_name("FILE");
    auto* certificate = app.add_option("--cert", settings.http.certificateFile, "Certificate for HTTPS (PEM)");
    auto* key = app.add_option("--key", settings.http.keyFile, "Its private key (PEM)");
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    app.add_option("--house-delay", settings.houseDelay, "Wait before automatic opponents take free seats")
        ->type_name("SECONDS");
    app.add_option("--newest-version", settings.newestVersion,
                   "Version that older games are asked to update to; its whole number counts")
        ->type_name("VERSION");
    app.add_option("--seed", settings.seed, "Makes every draw of the games the same at each start, for tests")
        ->type_name("N");
}

std::string questionsFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* assets : {"assets", "../share/kwizendor/assets"})
        if (const auto folder = home / assets / "questions"; std::filesystem::is_directory(folder))
            return folder;
    throw std::runtime_error("cannot find the questions beside " + home.string());
}

void serveUntilStopped(const Settings& settings) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Made first and ended last: the game server asks the relay who sits with whom, and the relay asks the game
    // server whose each link is.
    server::Seating seating;
    server::GameServer game(
        {.databasePath = settings.database,
         .questionsFolder = questionsFolder(),
         .houseDelay = std::chrono::seconds(settings.houseDelay),
         .seed = settings.seed,
         .newestVersion = settings.newestVersion,
         .seatedForDuel = [&seating](auto one, auto other) { return seating.startDuel(one, other); }});
    const server::HttpFront front(game, settings.http);
    const server::Relay relay({.host = settings.http.host,
                               .port = settings.realtimePort,
                               .identify = std::bind_front(&server::GameServer::accountName, &game),
                               .seating = &seating});
    fmt::print("Game server: {}\nLive duels:  {}:{}\n", front.url(), settings.http.host, relay.port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App app("The server of Kwizendor.", "kwizendor-server");
    describeOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    // The bounds on connections and links are shares of the files that the process may open.
    server::raiseFileLimit();
    try {
        serveUntilStopped(settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kwizendor-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
