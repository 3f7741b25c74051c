/*
 * Plays challenges on the board, in which two players answer seven questions each and a star may
 * change hands. The tests act for the player on the screen, while the rival's moves go straight
 * into the game, so the screen learns of them only when it is opened or reloaded. Turns have to be
 * arranged first, since a challenge starts from the player whose turn it is. Later tests disturb
 * the requests, by losing, refusing, shortening or delaying them, and check that the board stays
 * usable.
 */
#include "BoardTest.h"

namespace kwizendor {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

struct BoardChallenge : BoardTest {
    // Rebuilds the whole message as the board words it: the sentence with both scores, the
    // player's own first, and directly after it the sentence on the star. A draw has no such
    // sentence, hence the empty default.
    static Query result(std::string_view key, int mine, int theirs, const std::string& stake = "") {
        return literal(Utilidades::obtenerCadenaIdioma(key, std::to_string(mine), std::to_string(theirs)) + stake);
    }
    // Category 3 is the default because the challenges here are fought over it, even in the cases
    // where nobody holds its star.
    static std::string stake(std::string_view key, std::string_view category = "categoria3") {
        return Utilidades::obtenerCadenaIdioma(key, Utilidades::obtenerCadenaIdioma(category));
    }

    // The key carries the game's id, so a challenge pending in one game is not mistaken for
    // another's. The tests read an empty string as nothing pending.
    std::string storedChallenge() const {
        return BDLocal::getStringForKey(fmt::format("HAY_PETICION_RETO#{}", game.id()));
    }
};

TEST_F(BoardChallenge, TheChallengerAnswersWaitsAndLearnsTheResultOnce) {
    game.miss(me);
    // Gives the rival a star to lose, and the miss that follows brings the turn back to the
    // player.
    game.winStars(rival, {3});
    game.miss(rival);
    game.stepOnto(app, CHALLENGE_SQUARE);
    EXPECT_THAT(posted("nuevo_reto", "idRetado"), ElementsAre(rival.id()));
    // The record is already gone when the questions come up, before any of them is answered.
    EXPECT_EQ(storedChallenge(), "");
    answerSet(app, 5, 2);
    EXPECT_TRUE(app.sees(text("espera_reto")));
    closeAlert();
    EXPECT_FALSE(app.sees(die()));
    reload();
    EXPECT_TRUE(app.sees(text("espera_reto")));
    closeAlert();

    game.answerChallenge(rival, 2);
    reload();
    EXPECT_TRUE(app.sees(result("reto_ganado", 5, 2, stake("estrella_pierde_otro")))) << app.describe();
    closeAlert();
    // The second reload must bring the die and not the result again, which is why its request is
    // counted once in all.
    reload();
    EXPECT_TRUE(app.sees(die()));
    EXPECT_THAT(wedges("_2"), IsEmpty());
    EXPECT_EQ(posts("info_fin_reto"), 1U);
}

TEST_F(BoardChallenge, TheResultSaysWhoLosesAStarAndWhoRolls) {
    // The rival always scores 4, so myHits alone decides the outcome. The last three members
    // describe the board once the result is closed: whether the die is there, and how many wedges
    // each side has left.
    struct Case {
        bool challenger;
        int myHits;
        std::vector<int> stars;
        Query message;
        bool rolls;
        std::size_t myWedges;
        std::size_t theirWedges;
    };
    // A draw costs nobody a star and leaves the roll to the challenger; otherwise the winner
    // rolls. In the third row 5 beats 4, so the rival goes from one wedge to none while the player
    // keeps one.
    const Case cases[] = {
        {true, 4, {3}, result("reto_empate", 4, 4), true, 1, 1},
        {false, 4, {3}, result("reto_empate", 4, 4), false, 1, 1},
        {false, 5, {3}, result("reto_ganado", 5, 4, stake("estrella_pierde_otro")), true, 1, 0},
        {false, 5, {}, result("reto_ganado", 5, 4, stake("estrella_no_pierde_otro")), true, 0, 0},
        {false, 3, {3}, result("reto_perdido", 3, 4, stake("estrella_pierdes_tu")), false, 0, 1},
        {true, 3, {}, result("reto_perdido", 3, 4, stake("estrella_no_pierdes_tu")), false, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message.description);
        // A new game for each case keeps stars and turns from carrying over.
        game = BoardGame(me, {&rival});
        game.winStars(me, each.stars);
        game.miss(me);
        game.winStars(rival, each.stars);
        // As challenger, the player has both sets answered before the board opens, which then
        // starts on the result. When challenged, the player still holds no turn, so the rival
        // challenges first and the set is answered on the screen.
        if (each.challenger) {
            game.miss(rival);
            game.challenge(me, rival, each.myHits);
            game.answerChallenge(rival, 4);
            app.open(game.scene());
        } else {
            game.challenge(rival, me, 4);
            app.open(game.scene());
            EXPECT_TRUE(app.sees(text("has_sido_retado")));
            closeAlert();
            answerSet(app, each.myHits, 7 - each.myHits);
        }

        EXPECT_TRUE(app.sees(each.message)) << app.describe();
        closeAlert();
        EXPECT_EQ(app.sees(die()), each.rolls);
        EXPECT_EQ(wedges().size(), each.myWedges);
        EXPECT_EQ(wedges("_2").size(), each.theirWedges);
    }
}

TEST_F(BoardChallenge, AStarForfeitedInAChallengeIsReportedWhenItIsWonBack) {
    game.winStars(me, {6});
    // Dictates a defeat that costs star 6, whatever the server would have decided.
    overrideAnswer("toma_respuestas_reto", {{"ganador", rival.id()}, {"estrellita", 6}});
    game.stepOnto(app, CHALLENGE_SQUARE);
    answerSet(app, 0, 7);
    closeAlert();
    EXPECT_THAT(wedges(), IsEmpty());

    app.network().answer("toma_jugada", {});
    walkTo(8);
    answer(app, true);
    EXPECT_EQ(app.network().lastSent("toma_jugada")["categoria"].asInt(), 6);
    // A 1 here means that the answer counts as winning a star, so the board must have forgotten
    // that it held this one before.
    EXPECT_EQ(app.network().lastSent("toma_jugada")["estrellita"].asInt(), 1);
}

TEST_F(BoardChallenge, AWinnerWithEveryStarGoesOnToTheFinalRound) {
    game.winStars(me, ALL_STARS);
    game.miss(me);
    // With no hits for the rival, a single right answer wins the challenge.
    game.challenge(rival, me, 0);
    app.open(game.scene());
    closeAlert();
    answerSet(app, 1, 6);
    closeAlert();
    EXPECT_TRUE(app.sees(text("mensaje_ronda")));
    closeAlert();
    answerSet(app, 7);
    EXPECT_EQ(game.seenBy(rival)["ganador"].asInt(), me.id());
}

TEST_F(BoardChallenge, AChallengeWhoseAnswerIsLostIsTakenUpAtTheNextStartAheadOfTheGift) {
    app.network().loseAnswer("nuevo_reto");
    game.stepOnto(app, CHALLENGE_SQUARE);
    app.waitFor(text("ERROR_CONEXION"));
    EXPECT_EQ(posts("nuevo_reto"), 22U);
    // The server did create the challenge, though the app never heard of it. Its id is kept to
    // show below that the same one is taken up, not a second one created.
    const engine::Value created = game.seenBy(me)["idReto"];

    // Without this, answers would go on being lost after the restart.
    app.network().clearRules();
    app.restart();
    Jugador::sumarComodines(3);
    app.open(game.scene());
    answerSet(app, 7);
    EXPECT_TRUE(app.sees(text("espera_reto")));
    EXPECT_EQ(game.seenBy(rival)["idReto"], created);
    EXPECT_EQ(storedChallenge(), "");
    // The gift's mark is still unset, so the challenge came first.
    EXPECT_EQ(BDLocal::getIntForKey(fmt::format("POPUP_COMODINES_{}", game.id())), -1);
}

TEST_F(BoardChallenge, ARefusedChallengeDoesNotBlockItsGame) {
    app.network().refuse("nuevo_reto", "Not now.");
    game.stepOnto(app, CHALLENGE_SQUARE);
    app.waitFor(literal("Not now."));
    closeAlert();
    reload();
    EXPECT_TRUE(app.sees(die()));
    // The count is taken after the reload: still 22, so a refused challenge is not posted again.
    EXPECT_EQ(posts("nuevo_reto"), 22U);
}

TEST_F(BoardChallenge, AnOversizedAnswerIsShownOnceAndLeavesTheBoardUsable) {
    app.network().overflow("nuevo_reto");
    game.stepOnto(app, CHALLENGE_SQUARE);
    app.waitFor(text("ERROR_CONEXION"));
    // Unlike a lost connection, an oversized answer is not followed by resends.
    EXPECT_EQ(posts("nuevo_reto"), 1U);
    EXPECT_FALSE(app.screen<PantallaTablero>()->hayCargando);
    closeAlert();
    EXPECT_FALSE(app.screen<PantallaTablero>()->hayPopup);
}

TEST_F(BoardChallenge, APopupOpenedDuringTheResendsGivesWayToTheQuestions) {
    game.openRolled(app, CHALLENGE_SQUARE - 1, 1);
    // Twenty failures keep the request going long enough for the popup to open in the middle of
    // the resends.
    app.network().drop("nuevo_reto", 20);
    app.touch(option()[0]);
    app.advance(0.25s);
    app.touch(picture("bt_juego_chat_off.png"));
    // Without an open popup the rest would prove nothing.
    ASSERT_TRUE(app.screen<PantallaTablero>()->hayPopup);
    answerSet(app, 7);
    EXPECT_TRUE(app.sees(text("espera_reto")));
}

TEST_F(BoardChallenge, AReloadDuringTheResendsDoesNotWipeOutTheQuestions) {
    game.openRolled(app, CHALLENGE_SQUARE - 1, 1);
    app.network().drop("nuevo_reto", 20);
    // The reload's own request fails as often, so both are being resent at the same time.
    app.network().drop("info_partida", 20);
    app.touch(option()[0]);
    app.advance(0.25s);
    reload();
    answerSet(app, 7);
    EXPECT_TRUE(app.sees(text("espera_reto")));
}

TEST_F(BoardChallenge, AShortSetShowsAFailure) {
    app.network().edit("dame_preguntas_reto", [](engine::ValueMap& reply) {
        // This is a copy, so the shortened list has to be put back into the reply.
        engine::ValueList questions = reply["preguntas"].asList();
        questions.pop_back();
        reply["preguntas"] = questions;
    });
    game.stepOnto(app, CHALLENGE_SQUARE);
    EXPECT_TRUE(app.sees(text("error_preguntas")));
    closeAlert();
    EXPECT_EQ(posts("dame_preguntas_reto"), 1U);
}

} // namespace
} // namespace kwizendor
