/*
 * Plays board games through the server and checks stars, turns, final rounds and challenges,
 * mostly by reading the board as one of the players sees it. A hit keeps the turn and a miss
 * passes it on, which the tests use to bring a player to move. Challenges go through fixed steps:
 * the challenger asks for one, answers first, the opponent answers, and the challenger then
 * fetches the result. Several tests post an old request again, since a repeat must neither count
 * twice nor start anything.
 */
#include "server/ServerTest.h"

namespace server {
namespace {

// The helpers work on the game in id and the challenge in open. A test that needs another game
// assigns id, and challenge() must run before answer() or ask(), which send the number it has
// stored.
class BoardTest : public ServerTest {
protected:
    // Only builds the text, so that a test can post it later or more than once.
    std::string challengeRequest(const Player& from, const Player& to) const {
        return from.request("nuevo_reto", {{"idPartida", id}, {"casilla", 13}, {"idRetado", to.id}});
    }

    void challenge(Player& from, const Player& to) { open = from.post(challengeRequest(from, to))["idReto"].text(); }

    Json answer(Player& player, int hits) const {
        return player.attempt("toma_respuestas_reto",
                              {{"idPartida", id}, {"idReto", open}, {"respuestas", marks(hits)}});
    }

    Json ask(Player& player, const char* action) const {
        return player.attempt(action, {{"idPartida", id}, {"idReto", open}});
    }

    std::string finalRound(Player& player, int hits) const {
        return player.attempt("mandar_ronda_final", {{"idPartida", id}, {"respuestas", marks(hits)}}).verdict();
    }

    // Read from Ana's board, so she has to be a player of the game in id.
    int turn() { return board(ana, id)["tieneTurno"].number(); }

    int id = start(ana, ben);
    std::string open;
};

TEST_F(BoardTest, StarsAreWonLostAndRemovedButNeverChangeHands) {
    winStar(ana, id, 1);
    winStar(ana, id, 3);
    winStar(ana, id, 7);
    EXPECT_EQ(ben.attempt("toma_jugada", move(id)).verdict(), "srv_no_es_tu_turno");
    // A miss with estrellita set costs Ana star 7 and passes the turn. Ben's hit with robo then
    // takes star 3 from her but gives him nothing, which leaves her star 1 alone.
    ana.send("toma_jugada", move(id, {{"casilla", 43}, {"categoria", 7}, {"estrellita", 1}}));
    ben.send("toma_jugada", move(id, {{"categoria", 3}, {"acertada", 1}, {"robo", 1}}));

    const Json seen = board(ben, id);
    EXPECT_EQ(stars(seen["estrellitas"]), "0000000");
    EXPECT_EQ(stars(seen["estrellitas_otro"]), "1000000");
    EXPECT_EQ(seen["casilla_otro"].number(), 43);
    EXPECT_EQ(turn(), ben.id);
}

TEST_F(BoardTest, TheFinalRoundNeedsSevenStarsAndFourHits) {
    // Seven hits do not help without the stars. Later 3 hits are accepted but win nothing and pass
    // the turn, so Ben has to move before Ana can try again with 4.
    EXPECT_EQ(finalRound(ana, 7), "srv_partida_ha_cambiado");
    for (int category = 1; category <= 7; ++category)
        winStar(ana, id, category);
    EXPECT_EQ(finalRound(ana, 3), "ok");
    ben.send("toma_jugada", move(id));
    EXPECT_EQ(finalRound(ana, 4), "ok");
    EXPECT_EQ(board(ben, id)["estado"].number(), 2);
    EXPECT_EQ(board(ben, id)["ganador"].number(), ana.id);
}

TEST_F(BoardTest, EqualMovesBothCountButARepeatedOrStaleOneDoesNot) {
    const Members miss = move(id, {{"falloCat1", 1}});
    // Kept as text so that the very same request can be posted again; ana.send() below builds a
    // new one with equal members.
    const std::string first = ana.request("toma_jugada", miss);
    ana.post(first);
    ben.send("toma_jugada", miss);
    // The repeat is answered with ok, but the turn stays with Ana and the miss is not counted
    // again. Once she has made a newer move, the same text is refused as stale. Of her three posts
    // and one send, two misses count.
    EXPECT_EQ(ana.post(first).verdict(), "ok");
    EXPECT_EQ(turn(), ana.id);

    ana.send("toma_jugada", miss);
    ben.send("toma_jugada", miss);
    EXPECT_EQ(ana.post(first).verdict(), "srv_partida_ha_cambiado");
    EXPECT_EQ(turn(), ana.id);
    EXPECT_EQ(ana.send("obtener_estadis_totales")["fallosCat1"].number(), 2);
}

// Lists raise no stamp, so two devices that have only looked hold what their sign-ins gave them: a move from the one
// must not pass for a repeat of the other's.
TEST_F(BoardTest, AMoveFromAnotherDeviceIsNoRepeatOfTheFirstDevicesMove) {
    Player phone = ana;
    Player desk = ana;
    // Each copy signs in for itself and so has a token of its own, as two devices of one account
    // would.
    for (Player* device : {&phone, &desk}) {
        device->token = ana.attempt("login", {{"nombre", "Ana"}, {"pass", Player::PASSWORD}})["token"].text();
        device->lists();
    }
    const Members miss = move(id, {{"falloCat1", 1}});
    phone.send("toma_jugada", miss);
    ben.send("toma_jugada", miss);
    // The desk has to see Ben's move first; its own equal move then counts as a second miss.
    desk.lists();
    EXPECT_EQ(desk.attempt("toma_jugada", miss).verdict(), "ok");
    EXPECT_EQ(turn(), ben.id);
    EXPECT_EQ(ana.send("obtener_estadis_totales")["fallosCat1"].number(), 2);
}

TEST_F(BoardTest, BothSidesOfAChallengeGetTheSameQuestionsInCategoryOrder) {
    challenge(ana, ben);
    const Json asked = ask(ana, "dame_preguntas_reto")["preguntas"];
    EXPECT_THAT(column(asked, "categoria"), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(ana.attempt("toma_jugada", move(id)).verdict(), "srv_partida_ha_cambiado");
    EXPECT_EQ(answer(ben, 7).verdict(), "srv_no_es_tu_turno");
    // There is no winner before both have answered, which the answer gives as -1.
    EXPECT_EQ(answer(ana, 5)["ganador"].number(), -1);
    EXPECT_EQ(ask(ana, "dame_preguntas_reto").verdict(), "srv_partida_ha_cambiado");

    EXPECT_EQ(board(ben, id)["idReto"].text(), open);
    EXPECT_EQ(turn(), ben.id);
    EXPECT_EQ(column(ask(ben, "dame_preguntas_reto")["preguntas"], "pregunta"), column(asked, "pregunta"));
}

TEST_F(BoardTest, TheLoserOfAChallengeLosesAStarAndTheChallengerIsToldLater) {
    struct Case {
        int bensHits, winner, lostStar, turn;
        const char *anasStars, *bensStars;
    };
    // Ana always has 4 hits. With 3 Ben loses star 5; with 4 nobody loses one and Ana, as the
    // challenger, keeps the turn; with 5 Ana loses star 2 and the turn goes to Ben.
    for (const Case& expected :
         {Case{3, ana.id, 5, ana.id, "0100000", "0000000"}, Case{4, 0, 0, ana.id, "0100000", "0000100"},
          Case{5, ben.id, 2, ben.id, "0000000", "0000100"}}) {
        SCOPED_TRACE(expected.bensHits);
        id = start(ben, ana);
        winStar(ben, id, 5);
        ben.send("toma_jugada", move(id));
        winStar(ana, id, 2);
        challenge(ana, ben);
        answer(ana, 4);
        EXPECT_EQ(answer(ben, expected.bensHits)["ganador"].number(), expected.winner);
        // A second answer with 7 hits changes nothing: Ben still reads the hits of his first.
        EXPECT_EQ(answer(ben, 7)["aciertos1"].number(), expected.bensHits);
        EXPECT_EQ(board(ben, id)["idReto"].text(), "0");

        const Json after = board(ana, id);
        // A minus before the number marks a result the challenger has not fetched yet. Ben saw it
        // with his answer and has "0".
        EXPECT_EQ(after["idReto"].text(), "-" + open);
        EXPECT_EQ(after["tieneTurno"].number(), expected.turn);
        EXPECT_EQ(stars(after["estrellitas"]), expected.anasStars);
        EXPECT_EQ(stars(after["estrellitas_otro"]), expected.bensStars);
        // Fetching twice must give the same, in case the first answer was lost on its way.
        for (int repeat = 0; repeat < 2; ++repeat)
            EXPECT_EQ(ask(ana, "info_fin_reto")["estrellita"].number(), expected.lostStar);
        EXPECT_EQ(board(ana, id)["idReto"].text(), "0");
    }
}

TEST_F(BoardTest, AReplayedOrStaleChallengeSucceedsWithoutStartingAnother) {
    // Built before Ana wins a star, so it is out of date when posted: it succeeds with the number
    // "0", which means no challenge.
    const std::string neverSent = challengeRequest(ana, ben);
    winStar(ana, id, 1);
    EXPECT_EQ(ana.post(neverSent)["idReto"].text(), "0");

    const std::string request = challengeRequest(ana, ben);
    open = ana.post(request)["idReto"].text();
    EXPECT_EQ(ana.post(request)["idReto"].text(), open);
    answer(ana, 7);
    answer(ben, 0);
    ask(ana, "info_fin_reto");
    EXPECT_EQ(ana.post(request).verdict(), "ok");
    EXPECT_EQ(board(ana, id)["idReto"].text(), "0");

    ben.send("terminar_partida", {{"idPartida", id}});
    EXPECT_EQ(ana.post(challengeRequest(ana, ben)).verdict(), "ok");
}

TEST_F(BoardTest, ANewChallengeHidesTheUnseenResultOfTheLast) {
    challenge(ana, ben);
    answer(ana, 0);
    answer(ben, 7);
    // Ben won 7 to 0 and has the turn, so he can challenge while Ana has not yet fetched her
    // result. Her board then shows the new number, and after she has answered, the old result does
    // not come back.
    challenge(ben, ana);
    answer(ben, 0);
    EXPECT_EQ(board(ana, id)["idReto"].text(), open);
    answer(ana, 7);
    EXPECT_EQ(board(ana, id)["idReto"].text(), "0");
}

TEST_F(BoardTest, WithSeveralOpponentsTheChosenOneIsRobbedOrChallenged) {
    id = startWithThree();
    // The turn goes round in this order. Each wins star 1 and then misses, so it is Ana's turn
    // again afterwards.
    for (Player* player : {&ana, &cleo, &ben}) {
        winStar(*player, id, 1);
        player->send("toma_jugada", move(id));
    }
    ana.send("toma_jugada", move(id, {{"acertada", 1}, {"robo", 1}, {"idJugadorRoboEstrellaMulti", ben.id}}));
    // From Ana's seat index 0 is Cleo and index 1 is Ben, and only Ben, who was named, has lost
    // his star.
    EXPECT_EQ(stars(board(ana, id)["estrellitas_multi"][0]), "1000000");
    EXPECT_EQ(stars(board(ana, id)["estrellitas_multi"][1]), "0000000");

    challenge(ana, ben);
    answer(ana, 1);
    EXPECT_EQ(board(cleo, id)["idReto"].text(), "0");
    EXPECT_EQ(ask(cleo, "dame_preguntas_reto").verdict(), "srv_partida_ha_cambiado");

    // His leaving calls the challenge off, and the next one goes to somebody who can answer.
    ben.send("terminar_partida", {{"idPartida", id}});
    EXPECT_EQ(turn(), ana.id);
    // Ben is still named here although he has left, and the challenge goes to Cleo.
    challenge(ana, ben);
    EXPECT_EQ(ask(ana, "dame_preguntas_reto")["idRetado"].number(), cleo.id);
}

} // namespace
} // namespace server
