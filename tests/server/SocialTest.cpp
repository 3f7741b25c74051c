#include "server/ServerTest.h"
#include "server/store/Database.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

namespace server {
namespace {

class SocialTest : public ServerTest {
protected:
    static Texts friends(Player& player) {
        return column(player.send("listar_amigos")["listaAmigosEncontrados"], "nombre");
    }
    static Texts enemies(Player& player) {
        return column(player.send("listar_enemigos")["listaEnemigosEncontrados"], "nombre");
    }

    static void beat(Player& winner, Player& loser, const char* action = "partida_usuario",
                     const char* language = "en") {
        loser.send("terminar_partida", {{"idPartida", start(winner, loser, action, language)}});
    }

    Texts ranked(const char* action) { return texts(ana.send(action)["listaNombres"]); }
};

TEST_F(SocialTest, ListsAreOneWayAndAPlayerIsOnOneAtMost) {
    befriend(ana, cleo);
    befriend(ana, ben);
    befriend(ana, ben);
    EXPECT_THAT(friends(ana), ElementsAre("Ben", "Cleo"));
    EXPECT_THAT(friends(ben), IsEmpty());

    ana.send("nuevo_enemigo", {{"idNuevoEnemigo", ben.id}});
    ana.send("eliminar_amigo", {{"idJugador2", ben.id}});
    EXPECT_THAT(friends(ana), ElementsAre("Cleo"));
    EXPECT_THAT(enemies(ana), ElementsAre("Ben"));
    ana.send("eliminar_enemigo", {{"idJugador2", ben.id}});
    EXPECT_THAT(enemies(ana), IsEmpty());
}

TEST_F(SocialTest, SearchTakesItsTextLiterallyButNotItsCaseOrAccents) {
    Player odd(direct, "100%_Ána");
    Player accented(direct, "Søren Łódź");
    const auto search = [&](const char* text) {
        return column(ben.send("buscar_posibles_amigos", {{"nombre", text}})["listaUsuariosEncontrados"], "nombre");
    };
    for (const char* text : {"%", "_"})
        EXPECT_THAT(search(text), ElementsAre("100%_Ána")) << text;
    for (const char* text : {"ana", "áNA", "ÀnÄ"})
        EXPECT_THAT(search(text), ElementsAre("Ana", "100%_Ána")) << text;
    for (const char* text : {"soren", "SÖREN", "LODZ", "ren ło"})
        EXPECT_THAT(search(text), ElementsAre("Søren Łódź")) << text;
    for (const char* text : {"' OR ''='", "A_a", "Ben"})
        EXPECT_THAT(search(text), IsEmpty()) << text;
}

TEST_F(SocialTest, APrivateChatNeedsBothToListEachOther) {
    const int id = start(ana, ben);
    befriend(ana, ben);
    EXPECT_EQ(ana.send("guardar_chat_nuevo", {{"idAmigo", ben.id}, {"texto", "Too soon"}})["somosAmigos"].number(), 0);
    befriend(ben, ana);
    const std::string hello = ana.request("guardar_chat_nuevo", {{"idAmigo", ben.id}, {"texto", "Say \"hi\""}});
    ana.post(hello);
    ana.send("mostrar_chat_nuevo", {{"idAmigo", ben.id}});
    ana.post(hello);
    EXPECT_EQ(board(ana, id)["chat"].number(), 0);
    EXPECT_EQ(board(ben, id)["chat"].number(), 1);

    const Json chat = ben.send("guardar_chat_nuevo", {{"idAmigo", ana.id}, {"texto", "hi"}});
    EXPECT_THAT(column(chat["listaComentarios"], "texto"), ElementsAre("hi", "Say \"hi\""));
    EXPECT_EQ(board(ben, id)["chat"].number(), 0);
    befriend(ana, cleo);
    befriend(cleo, ana);
    EXPECT_EQ(cleo.send("mostrar_chat_nuevo", {{"idAmigo", ana.id}})["listaComentarios"].size(), 0);
}

// A stranger may write in the chat of a game that a player has yet to accept, and withdraw it to write in another.
TEST_F(SocialTest, AChatKeepsTheLinesThatItShowsOfEachWriterAndGoesWithItsGame) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    GameServer onDisk(options(path));
    const Transport transport = [&](const std::string& request) { return onDisk.handle(request); };
    Player dora(transport, "Dora");
    Player eva(transport, "Eva");
    const int id = eva.send("partida_usuario", {{"idJugador2", dora.id}, {"idioma", "en"}})["idPartida"].number();
    dora.send("guardar_chat_multi", {{"idPartida", id}, {"texto", "Who are you?"}});
    for (int line = 0; line < 70; ++line)
        eva.send("guardar_chat_multi", {{"idPartida", id}, {"texto", fmt::format("Line {}", line)}});
    befriend(dora, eva);
    befriend(eva, dora);
    for (int line = 0; line < 70; ++line)
        eva.send("guardar_chat_nuevo", {{"idAmigo", dora.id}, {"texto", fmt::format("Line {}", line)}});

    Database stored(path, Database::Opening::ReadOnly);
    const auto linesOf = [&](const Player& writer, int game) {
        return stored.queryNumber("SELECT count(*) FROM messages WHERE game = ? AND sender = ?", {game, writer.id});
    };
    const Json chat = dora.send("mostrar_chat_multi", {{"idPartida", id}})["listaComentariosMulti"];
    EXPECT_EQ(chat.size(), 50);
    EXPECT_EQ(chat[0]["texto"].text(), "Line 69");
    EXPECT_EQ(linesOf(eva, id), 50);
    EXPECT_EQ(linesOf(dora, id), 1);
    EXPECT_EQ(linesOf(eva, 0), 50);
    EXPECT_EQ(dora.send("mostrar_chat_nuevo", {{"idAmigo", eva.id}})["listaComentarios"][0]["texto"].text(), "Line 69");

    eva.send("rechazar_partida", {{"idPartida", id}});
    EXPECT_EQ(linesOf(eva, id) + linesOf(dora, id), 0);
}

TEST_F(SocialTest, RankingsCountWinsByModeByWeekAndAmongFriends) {
    beat(ben, ana);
    beat(ben, ana);
    beat(ana, ben);
    now += 12h; // Monday begins.
    beat(cleo, ana, "crear_partida_3r");

    const Json onTheBoard = ana.send("obtener_estadis_top_10");
    EXPECT_THAT(texts(onTheBoard["listaNombres"]), ElementsAre("Ben", "Ana"));
    EXPECT_THAT(texts(onTheBoard["listaNumPartidasGanadas"]), ElementsAre("2", "1"));
    EXPECT_EQ(onTheBoard["posicionUsuario"].number(), 2);
    EXPECT_THAT(ranked("obtener_estadis_top_10_3r"), ElementsAre("Cleo", "Ana"));
    // Without a duel behind her she is last, and listed where the others leave room.
    const Json noDuels = ana.send("obtener_estadis_top_10_duelo_preg");
    EXPECT_THAT(texts(noDuels["listaNombres"]), ElementsAre("Ana"));
    EXPECT_THAT(texts(noDuels["listaNumPartidasGanadas"]), ElementsAre("0"));
    EXPECT_THAT((std::array{noDuels["posicionUsuario"].number(), noDuels["totalUsu"].number()}), ElementsAre(1, 1));
    EXPECT_THAT(ranked("obtener_estadis_top_10_semanal"), ElementsAre("Cleo", "Ana"));
    EXPECT_THAT(ranked("obtener_estadis_top_10_semanal_anterior"), ElementsAre("Ben", "Ana"));

    befriend(ana, ben);
    EXPECT_THAT(ranked("obtener_estadis_top_10_amigos"), ElementsAre("Ben", "Ana"));
    const Json against = ana.send("obtener_estadis_ganadas_perdidas_amigos");
    EXPECT_EQ(texts(against["listaIdGanador"]), idsOf({ana.id, ben.id}));
    EXPECT_THAT(texts(against["listaNumGanadas"]), ElementsAre("1", "2"));
}

TEST_F(SocialTest, ARankingHoldsTenButKnowsEveryPosition) {
    for (int i = 0; i < 11; ++i) {
        Player winner(direct);
        beat(winner, ana);
    }
    const Json ranking = ana.send("obtener_estadis_top_10");
    EXPECT_EQ(ranking["listaNombres"].size(), 10);
    EXPECT_EQ(ranking["posicionUsuario"].number(), 12);
    EXPECT_EQ(ranking["totalUsu"].number(), 12);
}

TEST_F(SocialTest, FootballIsCountedApart) {
    beat(ana, ben, "partida_usuario", "fut_es");
    beat(ben, ana, "partida_usuario", "es");
    const Json general = cleo.send("obtener_estadis_totales", {{"idUsuario", ana.id}});
    const Json football = cleo.send("obtener_estadis_totales", {{"idUsuario", ana.id}, {"idioma", "fut_es"}});
    EXPECT_EQ(general["partidasGanadas"].text() + general["partidasPerdidas"].text(), "01");
    EXPECT_EQ(football["partidasGanadas"].text() + football["partidasPerdidas"].text(), "10");
}

} // namespace
} // namespace server
