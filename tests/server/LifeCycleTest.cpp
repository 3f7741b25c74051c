/*
 * Plays whole games through the server's text actions and checks what each player then reads from
 * the lists, the board and the finished games. A first request opens a game or invites, and the id
 * in its answer feeds the accept, reject, move, surrender or delete that follows. The tests push
 * the clock `now` forward by hand, so a deadline shows only in the answer to a request made after
 * the push. Refusals are read as verdicts through `attempt`.
 */
#include "server/ServerTest.h"

#include <fmt/format.h>

#include <deque>
#include <set>

namespace server {
namespace {

class LifeCycleTest : public ServerTest {
protected:
    // The same request either opens a game or joins one that waits, and only the id tells which:
    // an id already returned to somebody else means that this player joined.
    static int seek(Player& player, const char* action = "partida_aleatoria", const char* language = "en") {
        return player.send(action, {{"idioma", language}})["idPartida"].number();
    }

    // In the answers below, "0" is an open game without an opponent, "1" a game that this player
    // has accepted and others have not, and "2" an invitation that waits for this player's own
    // answer.
    static Texts pendingKinds(Player& player) {
        return column(player.lists()["listaJugadasPendientes"], "tipoPendiente");
    }
    static Json finished(Player& player) {
        return player.send("listado_partidas_terminadas_unico")["listaJugadasTerminadas"];
    }
};

TEST_F(LifeCycleTest, AnInvitationStartsWhenAllHaveAcceptedAndTheLastMovesFirst) {
    // Ben stands first in the list but accepts last, after Cleo.
    const Members invitation{{"jugadores", idsOf({ben.id, cleo.id, ana.id})}, {"idioma", "en"}};
    const Members id{{"idPartida", ana.send("partida_multijugador", invitation)["idPartida"].text()}};
    // Inviting already counts as the host's acceptance, so a second one is refused.
    EXPECT_EQ(ana.attempt("aceptar_partida", id).verdict(), "srv_partida_ha_cambiado");
    cleo.send("aceptar_partida", id);
    EXPECT_THAT(pendingKinds(ana), ElementsAre("1"));
    EXPECT_THAT(pendingKinds(cleo), ElementsAre("1"));
    EXPECT_THAT(pendingKinds(ben), ElementsAre("2"));

    ben.send("aceptar_partida", id);
    // The last acceptance moves the game out of everybody's pending list: Ben finds it among those
    // where he is to move, Ana among those where she waits for him.
    EXPECT_EQ(ben.lists()["listaJugadasMias"].size(), 1);
    EXPECT_EQ(ana.lists()["listaJugadasOtro"][0]["tieneTurno"].number(), ben.id);
    EXPECT_EQ(ana.attempt("rechazar_partida", id).verdict(), "srv_partida_ha_cambiado");
}

TEST_F(LifeCycleTest, ARejectedGameIsGoneAndItsIdIsNotUsedAgain) {
    const Members invitation{{"idJugador2", ben.id}, {"idioma", "en"}};
    const int id = ana.send("crear_partida_3r_sin_recarga", invitation)["idPartida"].number();
    ben.send("rechazar_partida_3r", {{"idPartida", id}});
    EXPECT_THAT(pendingKinds(ana), IsEmpty());
    // Greater, not just different: if a new id were the highest stored one plus one, deleting the
    // newest game, say 7, would give 7 to the next, and a device that still remembers 7 would mean
    // the wrong game. The other mode shows that the modes share one numbering.
    EXPECT_GT(ana.send("crear_partida_duelo_preg", invitation)["idPartida"].number(), id);
}

TEST_F(LifeCycleTest, InvitationsNeedWillingOpponents) {
    const auto invite = [&](int user) {
        return ana.attempt("partida_usuario", {{"idJugador2", user}, {"idioma", "en"}}).verdict();
    };
    // The block is Ben's, against Ana, and it is her invitation to him that fails.
    ben.send("me_molesta", {{"idJugador2", ana.id}});
    EXPECT_EQ(invite(ben.id), "srv_invitacion_bloqueada");
    EXPECT_EQ(invite(ana.id), "srv_eres_tu");
    EXPECT_EQ(invite(999), "srv_usuario_no_existe");
    // Both ends of the range: the first list has three entries but names one player twice beside
    // the host, the second names six.
    for (const Texts& players : {idsOf({1, 1, ana.id}), idsOf({1, 2, 3, 4, 5, 6})})
        EXPECT_EQ(ana.attempt("partida_multijugador", {{"jugadores", players}, {"idioma", "en"}}).verdict(),
                  "srv_numero_rivales");
}

// However many strangers there are, what they leave waiting for Ana is a few games each and a page in all; her friends
// are bounded only each on their own, and listed first.
TEST_F(LifeCycleTest, InvitationsWaitingForAPlayerAreFewFromEachAndAPageFromStrangers) {
    // Carries both `idJugador2` and `jugadores`, so that one helper serves the actions for two
    // players and those for several.
    const auto invite = [&](Player& host, const char* action = "partida_usuario") {
        const Members members{{"idJugador2", ana.id}, {"jugadores", idsOf({ana.id, ben.id})}, {"idioma", "en"}};
        return host.attempt(action, members);
    };
    // Five different modes draw on one allowance of five for each host and guest, so the sixth is
    // refused whatever its mode.
    for (const char* action : {"partida_usuario", "crear_partida_3r_sin_recarga", "crear_partida_duelo_preg",
                               "partida_multijugador", "partida_usuario_sin_recarga"})
        EXPECT_EQ(invite(cleo, action).verdict(), "ok") << action;
    for (const char* action : {"crear_partida_3r", "partida_multijugador_sin_recarga"})
        EXPECT_EQ(invite(cleo, action).verdict(), "srv_invitacion_bloqueada") << action;
    EXPECT_EQ(cleo.attempt("partida_usuario", {{"idJugador2", ben.id}, {"idioma", "en"}}).verdict(), "ok")
        << "Ben has room for Cleo's invitation";

    const Json waiting = ana.lists()["listaJugadasPendientes"];
    // A rejection and an acceptance each free a place: five less two leaves three, two more fit,
    // and the next is refused. The accepted game is the one for several, which stays pending
    // because Ben has not answered.
    ana.send("rechazar_partida", {{"idPartida", waiting[0]["idPartida"].number()}});
    ana.send("aceptar_partida", {{"idPartida", waiting[1]["idPartida"].number()}});
    EXPECT_EQ(invite(cleo).verdict(), "ok");
    EXPECT_EQ(invite(cleo).verdict(), "ok");
    EXPECT_EQ(invite(cleo).verdict(), "srv_invitacion_bloqueada");

    // Cleo's five and five from each of three strangers fill the page of twenty, so Late is
    // refused although she has sent nothing yet.
    std::deque<Player> strangers;
    for (int stranger = 0; stranger < 3; ++stranger) {
        strangers.emplace_back(direct, fmt::format("Stranger{}", stranger));
        for (int game = 0; game < 5; ++game)
            EXPECT_EQ(invite(strangers.back()).verdict(), "ok");
    }
    Player late(direct, "Late");
    EXPECT_EQ(invite(late).verdict(), "srv_invitacion_bloqueada") << "twenty from strangers wait already";

    // Friends do not draw on the strangers' page, which is still full here, but Ben meets the
    // limit of five for each host.
    befriend(ana, ben);
    for (int game = 0; game < 5; ++game)
        EXPECT_EQ(invite(ben, "crear_partida_duelo_preg").verdict(), "ok");
    EXPECT_EQ(invite(ben).verdict(), "srv_invitacion_bloqueada");
    befriend(ana, late);
    EXPECT_EQ(invite(late).verdict(), "ok");

    // First the game that she has accepted, and her friends' invitations.
    const Json listed = ana.lists()["listaJugadasPendientes"];
    // One accepted game, five from Ben, one from Late and the strangers' twenty.
    ASSERT_EQ(listed.size(), 27);
    const Texts hosts = column(listed, "idJugador2");
    const Texts kinds = column(listed, "tipoPendiente");
    const std::set<std::string> friends{std::to_string(ben.id), std::to_string(late.id)};
    // The comparison works both ways: rows 0 to 6 must be accepted or from a friend, and no later
    // row may be.
    for (std::size_t i = 0; i < hosts.size(); ++i)
        EXPECT_EQ(kinds[i] == "1" || friends.contains(hosts[i]), i < 7) << i;
}

TEST_F(LifeCycleTest, ARandomRequestJoinsTheOldestOpenGameOfItsModeAndLanguage) {
    // These two are older than the game Ben should get, so a search that overlooked mode or
    // language would return one of them.
    seek(ana, "crear_partida_aleatoria_3r");
    seek(ana, "partida_aleatoria", "de");
    const int oldest = seek(ana);
    // Ana's repeated request opens another game instead of joining her own.
    const int next = seek(ana);
    EXPECT_THAT(pendingKinds(ana), ElementsAre("0", "0", "0", "0"));
    EXPECT_EQ(seek(ben), oldest);
    EXPECT_EQ(seek(cleo), next);
    EXPECT_EQ(board(ben, oldest)["tuturno"].number(), 1);
}

TEST_F(LifeCycleTest, TheHouseAcceptsAtOnceButLeavesOpenSeatsToPeopleForAWhile) {
    const int open = seek(ana);
    const int invited =
        ana.send("partida_usuario", {{"idJugador2", HOUSE_PLAYER}, {"idioma", "en"}})["idPartida"].number();
    EXPECT_EQ(board(ana, invited)["tuturno"].number(), 1);
    // At 59 seconds the seat is still open; at exactly 60 the house has it.
    now += 59s;
    EXPECT_EQ(board(ana, open)["estado"].number(), 0);
    now += 1s;
    EXPECT_EQ(board(ana, open)["tuturno"].number(), 1);
}

TEST_F(LifeCycleTest, ATurnLastsTwoDaysAndThenLoses) {
    const int id = start(ana, ben);
    cleo.send("partida_usuario", {{"idJugador2", ben.id}, {"idioma", "en"}});
    now += 40h;
    // The move at hour 40 gives Ben a fresh 48 hours, until hour 88. At 61:30 he has 26:30 left,
    // told as 1 day, 2 hours and 30 minutes.
    ana.send("toma_jugada", move(id));
    now += 21h + 30min;
    const Json waiting = board(ben, id);
    EXPECT_THAT((std::array{waiting["dias"].number(), waiting["horas"].number(), waiting["minutos"].number()}),
                ElementsAre(1, 2, 30));

    // Exactly hour 88, which is already too late. Cleo's unanswered invitation has lapsed too,
    // with the same state 4, but without a winner, hence the 0.
    now += 26h + 30min;
    EXPECT_EQ(ben.attempt("toma_jugada", move(id)).verdict(), "srv_partida_ha_cambiado");
    EXPECT_THAT(column(finished(ben), "estado"), ElementsAre("4", "4"));
    EXPECT_EQ(finished(ana)[0]["ganador"].number(), ana.id);
    EXPECT_EQ(finished(cleo)[0]["ganador"].number(), 0);

    // A finished game's row tells how long ago it ended.
    now += 27h + 5min;
    const Json ended = finished(ben)[0];
    EXPECT_THAT((std::array{ended["dias"].number(), ended["horas"].number(), ended["minutos"].number()}),
                ElementsAre(1, 3, 5));
}

TEST_F(LifeCycleTest, ASurrenderLosesAndDeletingHidesTheGameFromOnePlayer) {
    const Members id{{"idPartida", start(ana, ben)}};
    EXPECT_EQ(ana.attempt("eliminar_partida", id).verdict(), "srv_partida_ha_cambiado");
    ben.send("terminar_partida", id);
    const Json over = finished(ana)[0];
    // State 3 marks a surrender, where a loss by time gives 4.
    EXPECT_EQ(over["estado"].number(), 3);
    EXPECT_EQ(over["ganador"].number(), ana.id);
    EXPECT_EQ(over["tuturno"].number(), 0);
    EXPECT_EQ(over["mostrarPopComodines"].number(), 0);
    EXPECT_EQ(ana.attempt("terminar_partida", id).verdict(), "srv_partida_ha_cambiado");

    ana.send("eliminar_partida", id);
    EXPECT_EQ(finished(ana).size(), 0);
    EXPECT_EQ(finished(ben).size(), 1);
    // A running game, to show that clearing the finished ones leaves it alone.
    start(ana, ben);
    ben.send("eliminar_partidas_terminadas");
    EXPECT_EQ(finished(ben).size(), 0);
    EXPECT_EQ(ben.lists()["listaJugadasOtro"].size(), 1);
}

TEST_F(LifeCycleTest, WhoeverLeavesAGameOfSeveralKeepsTheirPlaceAndIsSkipped) {
    const int id = startWithThree();
    cleo.send("terminar_partida", {{"idPartida", id}});
    EXPECT_EQ(finished(cleo)[0]["estado"].number(), 3);
    ana.send("toma_jugada", move(id));
    // Cleo is still listed next after Ana, yet the turn goes past her to Ben.
    EXPECT_THAT(texts(board(ana, id)["jugadores"]), ElementsAre("Cleo", "Ben"));
    EXPECT_EQ(board(ana, id)["tieneTurno"].number(), ben.id);

    // Ben's time runs out, which leaves Ana as the winner, and the row that Cleo got when she left
    // now names her.
    now += 48h;
    EXPECT_EQ(finished(cleo)[0]["ganador"].number(), ana.id);
    EXPECT_EQ(finished(cleo)[0]["idJugador2"].number(), ana.id);
}

TEST_F(LifeCycleTest, WildcardsCountEachReportOnceAndStopAtZero) {
    const int id = start(ana, ben);
    // Two uses in quick succession carry the same token.
    const std::string first = ana.request("actualizar_comodin", {{"idPartida", id}, {"comodin1", 1}});
    const std::string second = ana.request("actualizar_comodin", {{"idPartida", id}, {"comodin2", 1}});
    ana.post(first);
    // Counted although its token was used a moment ago: a repeat is known by the whole request,
    // not by its token.
    ana.post(second);
    ana.send("actualizar_comodin", {{"idPartida", id}, {"comodin1", 1}});
    // A negative number adds wildcards.
    const std::string gift = ana.request("actualizar_comodin", {{"idPartida", id}, {"comodin1", -1}, {"comodin3", -1}});
    for (const std::string& request : {gift, gift, first})
        EXPECT_EQ(ana.post(request).verdict(), "ok");

    // The first wildcard goes from 1 to 0, stays there at the second use, and the gift makes it 1.
    // Counting the second gift would give 2, and counting `first` again at the end would give 0.
    const Json mine = board(ana, id);
    EXPECT_THAT((std::array{mine["comodin1"].number(), mine["comodin2"].number(), mine["comodin3"].number()}),
                ElementsAre(1, 0, 2));
    EXPECT_EQ(board(ben, id)["comodin2"].number(), 1);
}

} // namespace
} // namespace server
