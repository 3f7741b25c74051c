// What the game server costs: starting it, a player's lists in a small and in a large database, and a crowd over HTTP.

#include "server/HttpFront.h"
#include "server/OverHttp.h"
#include "server/Referee.h"
#include "server/World.h"
#include "server/rules/LifeCycle.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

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

BENCHMARK(startAndStop)->ArgName("newFile")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(mainLists)->ArgName("games")->Arg(100)->Arg(100'000)->Iterations(2000)->UseRealTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(crowd)->ArgName("clients")->Arg(64)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
