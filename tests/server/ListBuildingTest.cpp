#include "server/ServerTest.h"
#include "support/TempFolder.h"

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

} // namespace
} // namespace server
