/*
 * Plays both kinds of duel through the server: one played in turns, round by round, and a live
 * one, whose questions are handed out at once and whose result the players report afterwards. The
 * tests check who may start, play or report, and that repeated rounds, requests and reports count
 * once.
 */
#include "server/ServerTest.h"

namespace server {
namespace {

class DuelTest : public ServerTest {
protected:
    // Sends the same members at each call, so a second call is a repeat of the first unless the
    // token has changed in between.
    Json startLive() {
        seatTogether(ana, ben);
        return ana.send(
            "dame_preguntas_duelo",
            {{"idJugador2", ben.id}, {"nombreContrincante", "Ben"}, {"ronda", 0}, {"tipo", 2}, {"idioma", "es"}});
    }
};

TEST_F(DuelTest, ARoundCountsOnceAndOnlyInItsTurn) {
    const int id = start(ana, ben, "crear_partida_duelo_preg");
    const auto play = [&](Player& player, int round, int hits) {
        return player.attempt("mandar_ronda_duelo_preg", {{"idPartida", id}, {"ronda", round}, {"aciertos", hits}});
    };
    EXPECT_EQ(play(ben, 1, 5).verdict(), "srv_no_es_tu_turno");
    EXPECT_EQ(play(ana, 2, 5).verdict(), "srv_partida_ha_cambiado");
    // Ana opens round 1 and Ben opens round 2, so Ben plays twice running. Ana's second round 1,
    // with 5 hits, leaves her 4 as they were, and the answer shows that round 2 now waits for her.
    play(ana, 1, 4);
    play(ben, 1, 2);
    play(ben, 2, 1);

    const Json repeated = play(ana, 1, 5);
    EXPECT_EQ(repeated["ronda"].number(), 2);
    EXPECT_EQ(repeated["tuturno"].number(), 1);
    EXPECT_THAT(texts(repeated["puntos1"]), ElementsAre("4", "0", "0", "0"));
    EXPECT_THAT(texts(repeated["puntos2"]), ElementsAre("2", "1", "0", "0"));
}

TEST_F(DuelTest, TheLiveDuelsAnswerIsSafeToRelay) {
    const Json duel = startLive();
    // The search leaves out the first letter to find both "token" and "Token".
    EXPECT_EQ(duel.dump().find("oken"), std::string::npos);
    EXPECT_EQ(duel["idUsuario"].number(), ana.id);
    EXPECT_EQ(duel["preguntas"].size(), 20);
    for (const std::string& category : texts(duel["categorias"]))
        EXPECT_EQ(std::ranges::count(column(duel["preguntas"], "categoria"), category), 5);
    // A live duel must not appear among the games that wait for the opponent.
    EXPECT_EQ(ana.lists()["listaJugadasOtro"].size(), 0);
}

TEST_F(DuelTest, ARepeatedRequestForALiveDuelGetsTheSameDuel) {
    const Json duel = startLive();
    EXPECT_EQ(startLive().dump(), duel.dump());
    ana.send("accion_token"); // Renews the token, as every request of a duel played does.
    EXPECT_GT(startLive()["idPartida"].number(), duel["idPartida"].number());
}

TEST_F(DuelTest, TheFirstReportOfALiveDuelCounts) {
    const int id = startLive()["idPartida"].number();
    const auto report = [&](Player& player, int winner) {
        return player.attempt("crear_partida_duelo_real", {{"idPartida", id}, {"ganador", winner}}).verdict();
    };
    // Cleo has no part in the duel, so for her it does not exist; Ana has, but may not name an
    // outsider as the winner.
    EXPECT_EQ(report(cleo, cleo.id), "srv_partida_no_existe");
    EXPECT_EQ(report(ana, cleo.id), "srv_peticion_incorrecta");
    EXPECT_EQ(report(ben, ben.id), "ok");
    // Ana's report contradicts Ben's and still gets ok, but his came first and stays, as the list
    // and her lost game show.
    EXPECT_EQ(report(ana, ana.id), "ok");
    // Rounds 3 and 0 are each sent twice with 4 hits, and the total has to be 8, not 16.
    for (const int round : {3, 0, 3, 0})
        ana.send("actualizar_estadis_partida_duelo", {{"idPartida", id}, {"ronda", round}, {"aciertoCat2", 4}});

    EXPECT_EQ(ana.lists()["listaJugadasTerminadas"][0]["ganador"].number(), ben.id);
    const Json totals = ana.send("obtener_estadis_totales");
    EXPECT_EQ(totals["aciertosCat2"].number(), 8);
    EXPECT_EQ(totals["partidasPerdidas"].number(), 1);
}

TEST_F(DuelTest, OnlyALiveDuelTakesAReportedResultAndAnAbandonedOneLeavesNoTrace) {
    const Members turnBased{{"idPartida", start(ana, cleo, "crear_partida_duelo_preg")}, {"ganador", cleo.id}};
    EXPECT_EQ(cleo.attempt("crear_partida_duelo_real", turnBased).verdict(), "srv_partida_no_existe");
    startLive();
    // Long enough for a live duel that nobody has reported to be given up; it must not turn up as
    // a finished game.
    now += 49h;
    EXPECT_EQ(ben.lists()["listaJugadasTerminadas"].size(), 0);
}

TEST_F(DuelTest, ALiveDuelIsOnlyForTwoWhoSitInOneRoomOrForTheHouse) {
    const auto ask = [&](Player& caller, int rival) {
        const Members duel{{"idJugador2", rival}, {"nombreContrincante", "X"}, {"tipo", 1}, {"idioma", "es"}};
        return caller.attempt("dame_preguntas_duelo", duel).verdict();
    };
    EXPECT_EQ(ask(ana, ben.id), "srv_partida_no_existe");
    // The house player can be asked without a shared room.
    EXPECT_EQ(ask(ana, HOUSE_PLAYER), "ok");
    seatTogether(ana, ben);
    EXPECT_EQ(ask(cleo, ben.id), "srv_partida_no_existe");
    // Ben's block works one way: Ana can no longer ask him, but he can still ask her.
    ben.send("nuevo_enemigo", {{"idNuevoEnemigo", ana.id}});
    EXPECT_EQ(ask(ana, ben.id), "srv_invitacion_bloqueada");
    EXPECT_EQ(ask(ben, ana.id), "ok");
}

} // namespace
} // namespace server
