// What the game server costs: starting it, a player's lists in a small and in a large database, a crowd over HTTP,
// and a request over the game's own client, over plain HTTP and over HTTPS.

#include "engine/CurlHttp.h"
#include "server/HttpFront.h"
#include "server/OverHttp.h"
#include "server/Referee.h"
#include "server/World.h"
#include "server/rules/LifeCycle.h"
#include "support/Certificate.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <future>

namespace {

using namespace server;

constexpr int OWN_GAMES = 20;

/// Has other players, one for every twenty games, fill the file; half of the games are finished.
void fill(const GameServer::Options& options, UserId player, int games) {
    World world(options);
    world.now = std::chrono::floor<std::chrono::seconds>(options.clock());
    world.database.atomically([&] {
        std::vector<UserId> others;
        for (int i = 0; i < games / OWN_GAMES; ++i)
            others.push_back(world.users.add({.name = "Player" + std::to_string(i)}));
        for (int i = 0; i < games; ++i) {
            // The player's own games are spread over the whole file.
            const int stride = games / OWN_GAMES;
            const UserId host = i % stride == 0 ? player : others[i % stride];
            Game game = openGame(static_cast<Mode>(i / stride % 3 + 1), "en", host, {}, world.random);
            join(game, others[(i + 1) % stride]);
            if (i / stride % 2 == 0)
                surrender(game, host);
            settle(world, game);
        }
    });
}

void mainLists(benchmark::State& state) {
    const support::TempFolder folder;
    const GameServer::Options options{.databasePath = folder.file("server.db")};
    GameServer game(options);
    Player player([&](const std::string& request) { return game.handle(request); });
    fill(options, player.id, static_cast<int>(state.range()));

    const Json lists = player.lists();
    if (lists["listaJugadasOtro"].size() + lists["listaJugadasTerminadas"].size() != OWN_GAMES)
        state.SkipWithError("the lists are incomplete");
    const std::string request = player.request("datos_principal");
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(game.handle(request));
}

/// Signs up and plays a duel against the house to its end. Returns the number of requests.
int playDuel(int port) {
    int requests = 0;
    Player guest([&requests, post = overHttp(port)](const std::string& request) {
        ++requests;
        return post(request);
    });
    guest.send("crear_partida_duelo_preg", {{"idJugador2", 1}, {"idioma", "en"}});
    while (guest.takeTurns()) {
    }
    return requests;
}

void crowd(benchmark::State& state) {
    const support::TempFolder folder;
    // The crowd comes from one address.
    GameServer game({.databasePath = folder.file("server.db"), .newAccountsPerAddress = 0});
    const HttpFront front(game, {.threads = 16, .mostPerOrigin = 1024});
    int requests = 0;
    int errors = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        std::vector<std::future<int>> clients;
        for (int i = 0; i < state.range(); ++i)
            clients.push_back(std::async(std::launch::async, playDuel, front.port()));
        for (std::future<int>& client : clients) {
            try {
                requests += client.get();
            } catch (const std::exception&) {
                ++errors;
            }
        }
    }
    state.SetItemsProcessed(requests);
    state.counters["errors"] = errors;
}

void startAndStop(benchmark::State& state) {
    const support::TempFolder folder;
    int files = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        GameServer game({.databasePath = folder.file(std::to_string(state.range() != 0 ? ++files : 0))});
        const HttpFront front(game);
    }
}

using Clock = std::chrono::steady_clock;

/// Posts through the game's client and waits for the answer.
Clock::duration postOnce(engine::CurlHttp& client, const std::string& url, const std::string& body) {
    const auto start = Clock::now();
    bool answered = false;
    client.enqueue({.url = url, .body = body},
                   {engine::Lifetime::forever(), [&answered](const engine::HttpResponse& response) {
                        answered = response.succeeded;
                        if (!answered)
                            throw std::runtime_error(response.error);
                    }});
    while (!client.isIdle())
        client.deliver();
    return Clock::now() - start;
}

/// The same request in turn over plain HTTP and over HTTPS, each on the connection that the game's client keeps, and
/// over HTTPS on a new connection for each, as every request went before connections were kept.
void keptConnections(benchmark::State& state) {
    const support::TempFolder folder;
    const std::string certificate = folder.file("cert.pem");
    support::writeCertificate(certificate, folder.file("key.pem"));
    GameServer game({.databasePath = folder.file("server.db")});
    const HttpFront plain(game);
    const HttpFront secure(game, {.certificateFile = certificate, .keyFile = folder.file("key.pem")});
    Player player([&game](const std::string& request) { return game.handle(request); });
    const std::string body = player.request("datos_principal");
    const std::string secureUrl = "https://localhost:" + std::to_string(secure.port()) + HttpFront::PATH;
    engine::CurlHttp client({.caFile = certificate});
    httplib::Client fresh("https://localhost:" + std::to_string(secure.port()));
    fresh.set_ca_cert_path(certificate);

    std::array<Clock::duration, 3> spent{};
    for ([[maybe_unused]] const auto iteration : state) {
        spent[0] += postOnce(client, plain.url(), body);
        spent[1] += postOnce(client, secureUrl, body);
        const auto start = Clock::now();
        if (const httplib::Result result = fresh.Post(HttpFront::PATH, body, "application/json"); !result)
            state.SkipWithError("no answer over a new connection");
        spent[2] += Clock::now() - start;
    }
    const auto microseconds = [&state](Clock::duration span) {
        return std::chrono::duration<double, std::micro>(span).count() / static_cast<double>(state.iterations());
    };
    state.counters["http_us"] = microseconds(spent[0]);
    state.counters["https_kept_us"] = microseconds(spent[1]);
    state.counters["https_new_us"] = microseconds(spent[2]);
    state.counters["kept_ratio"] = microseconds(spent[1]) / microseconds(spent[0]);
}

BENCHMARK(startAndStop)->ArgName("newFile")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(mainLists)->ArgName("games")->Arg(100)->Arg(100'000)->Iterations(2000)->UseRealTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(crowd)->ArgName("clients")->Arg(64)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(keptConnections)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
