#include "server/HeldLock.h"
#include "server/ServerTest.h"
#include "server/actions/Piles.h"
#include "server/store/Database.h"
#include "server/store/SocialStore.h"
#include "support/TempFolder.h"

#include <atomic>
#include <thread>

namespace server {
namespace {

class ListBuildingTest : public ServerTest {
protected:
    /// Games in every state of the main lists, and a tournament, for four people.
    static std::vector<Player> playAWhile(const Transport& transport, std::chrono::system_clock::time_point& clock) {
        std::vector<Player> people;
        for (const char* name : {"Dora", "Eli", "Fay", "Gil"})
            people.emplace_back(transport, name);
        Player& dora = people[0];
        Player& eli = people[1];
        Player& fay = people[2];
        Player& gil = people[3];
        const int board = start(dora, eli);
        dora.send("toma_jugada", move(board));
        start(eli, fay, "crear_partida_3r");
        const int duel = start(fay, dora, "crear_partida_duelo_preg");
        fay.send("terminar_partida_duelo_preg", {{"idPartida", duel}});
        gil.send("crear_partida_3r", {{"idJugador2", dora.id}, {"idioma", "en"}});
        gil.send("partida_aleatoria", {{"idioma", "es"}});
        gil.send("buscar_torneo_aleatorio", {{"idioma", "en"}, {"nJugadores", "4"}});
        clock += 30h;
        return people;
    }

    /// An answer without the secret of its token, which no seed fixes.
    static std::string withoutSecret(std::string answer) {
        const std::size_t token = answer.find(R"("newToken":")");
        if (token != std::string::npos)
            answer.erase(token, answer.find('.', token) - token);
        return answer;
    }
};

TEST_F(ListBuildingTest, ListsBuiltBesideTheWritesAreTheListsBuiltBetweenThem) {
    const support::TempFolder folder;
    GameServer inMemory(options());
    GameServer onFile(options(folder.file("server.db")));
    std::vector<Player> theirs = playAWhile([&](const std::string& request) { return inMemory.handle(request); }, now);
    now -= 30h;
    std::vector<Player> ours = playAWhile([&](const std::string& request) { return onFile.handle(request); }, now);
    for (std::size_t i = 0; i < ours.size(); ++i)
        for (const char* action : {"datos_principal", "listado_partidas_terminadas_unico"}) {
            const std::string expected = withoutSecret(theirs[i].post(theirs[i].request(action)).dump());
            EXPECT_EQ(withoutSecret(ours[i].post(ours[i].request(action)).dump()), expected) << i << action;
        }
    // A list shows what was written just before it, and needs a valid token.
    const int id = ours[0].send("partida_aleatoria", {{"idioma", "fr"}})["idPartida"].number();
    EXPECT_THAT(column(ours[0].lists()["listaJugadasPendientes"], "idPartida"), testing::Contains(std::to_string(id)));
    ours[1].token = ours[0].token;
    EXPECT_EQ(ours[1].attempt("datos_principal").verdict(), "old_token");
}

// A list applies nothing: while nothing is due, it takes no lock and keeps nothing, not even a new stamp.
TEST_F(ListBuildingTest, AListWithNothingDueTakesNoLockAndWritesNothing) {
    HeldLock lock(options());
    std::vector<Player> people = playAWhile(lock.transport(), now);
    Player& dora = people[0];
    dora.lists(); // What the time brought is done.

    lock.whileHeld(people[1].request("accion_token"), [&] {
        lock.keptAny();
        for (const char* action : {"datos_principal", "listado_partidas_terminadas_unico", "listar_amigos"}) {
            const std::optional<std::string> answer = lock.answeredAtOnce(dora.request(action));
            ASSERT_TRUE(answer) << action << " waited for the lock";
            EXPECT_EQ(Json(*answer).verdict(), "ok") << action;
            EXPECT_FALSE(Json(*answer)["newToken"].exists()) << action;
        }
        EXPECT_FALSE(lock.keptAny()) << "a list wrote";
    });
}

// Each list grows with what the account has piled up, or with the number of players: its games, its friends, and every
// name that a search looks through.
TEST_F(ListBuildingTest, AnAccountBuildsOneListAtATimeAndOthersGetTheirsMeanwhile) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    GameServer onFile(options(path));
    const auto from = [&](std::string address) {
        return [&onFile, address](const std::string& request) { return onFile.handle(request, address); };
    };
    Player busy(from("192.0.2.1"), "Busy");
    for (int i = 0; i < piles::GAMES; ++i)
        busy.send("partida_aleatoria", {{"idioma", "es"}});
    Player other(from("198.51.100.1"), "Other");
    {
        Database crowd(path);
        crowd.execute(
            "INSERT INTO users (name, name_key, kind) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
            "FROM n WHERE i < 20000) SELECT 'Player' || i, 'player' || i, 1 FROM n");
        crowd.execute("INSERT INTO relations SELECT ?, id, ? FROM users WHERE name_key LIKE 'player1___'",
                      {busy.id, Relation::Friend});
    }

    for (const char* action :
         {"datos_principal", "buscar_posibles_amigos", "listar_amigos", "obtener_estadis_ganadas_perdidas_amigos"}) {
        SCOPED_TRACE(action);
        const Members members =
            action == std::string_view("buscar_posibles_amigos") ? Members{{"nombre", "qqq"}} : Members{};
        std::atomic<int> busyRefused = 0;
        std::atomic<int> busyListed = 0;
        std::vector<std::string> otherVerdicts;
        {
            std::vector<std::jthread> pollers;
            for (int i = 0; i < 4; ++i)
                pollers.emplace_back([&, i] {
                    // Each process from an address of its own, so that only the account is shared.
                    const Transport transport = from("192.0.2." + std::to_string(10 + i));
                    const std::string request = busy.request(action, members);
                    for (int round = 0; round < 30; ++round)
                        (Json(transport(request)).verdict() == "ERROR_CONEXION" ? busyRefused : busyListed)++;
                });
            while (busyListed == 0)
                std::this_thread::yield();
            for (int round = 0; round < 20; ++round)
                otherVerdicts.push_back(other.attempt(action, members).verdict());
        }
        EXPECT_THAT(otherVerdicts, testing::Each("ok"));
        EXPECT_GT(busyListed, 0);
        // Four at once are more than one account may have building and waiting.
        EXPECT_GT(busyRefused, 0);
    }
}

} // namespace
} // namespace server
