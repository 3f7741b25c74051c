/*
 * Plays the two-player board through the running app and checks it from both sides: the squares,
 * stars and alerts in view, and what the server then tells the rival. A test sets up stars and
 * turns through the game helper, steps onto a square, answers and reads the result. The piece's
 * square and the last roll live in local storage, so they outlast a restart and walkTo can steer
 * by them. Counting toma_jugada requests shows whether a turn was reported.
 */
#include "BoardTest.h"
#include "engine/ParticleEmitter.h"

#include <cmath>

namespace kwizendor {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using BoardTurn = BoardTest;

TEST_F(BoardTurn, AGameIsPlayedFromTheFirstRollToTheRematch) {
    app.open(game.scene());
    for (const int starSquare : {8, 15, 22, 29, 36, 43, 1}) {
        walkTo(starSquare);
        answer(app, true);
        // walkTo answers rightly wherever it lands, so a star can be won in passing and the
        // seventh may come before the list ends. The walk has to stop once the final round is
        // announced.
        if (app.sees(text("mensaje_ronda")))
            break;
    }
    EXPECT_EQ(game.starsOf(me), ALL_STARS);

    closeAlert();
    // Right answers go to categories 6, 4, 5 and 7, wrong ones to 1, 2 and 3. Four right are just
    // enough to win the round.
    for (const int category : {1, 6, 2, 4, 5, 3, 7})
        EXPECT_EQ(answer(app, category > 3).categoria, category);
    EXPECT_TRUE(app.sees(outcomeAndRematch("ganado", "Pablo"))) << app.describe();
    EXPECT_EQ(game.seenBy(rival)["ganador"].asInt(), me.id());

    closeAlert();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(rival.ask("datos_principal")["listaJugadasPendientes"].asList().size(), 1U);
}

TEST_F(BoardTurn, ARollOffersTheSquaresAheadAndBehind) {
    game.openRolled(app, 47, 3);
    for (const char* shown : {"d_3.png", "bt_pregunta_1.png", "bt_pregunta_3.png"})
        EXPECT_TRUE(app.sees(picture(shown))) << shown;
    EXPECT_EQ(count(picture("bt_pregunta_11.png")), 2U);
    EXPECT_FALSE(app.sees(picture("flecha_2.png")));

    // Two squares of one kind are told apart by arrows.
    game.openRolled(app, 8, 2);
    // From square 8 a roll of 2 leads to 10 or 6, both of one category. The first option is the
    // way ahead, the second the way back.
    EXPECT_EQ(count(text("categoria20")), 2U);
    EXPECT_EQ(app.find(picture("flecha_3.png")).parent(), &app.find(option()[0]));
    EXPECT_EQ(app.find(picture("flecha_4.png")).parent(), &app.find(option()[1]));

    app.tap(option()[1]);
    EXPECT_TRUE(app.sees(picture("ficha1_6.png")));
    EXPECT_TRUE(app.sees(die()));
    EXPECT_FALSE(app.sees(option()));
}

TEST_F(BoardTurn, TheFootballSetHasItsOwnNamesAndPlainSquares) {
    BoardGame(me, {&rival}, "fut_es").openRolled(app, 26, 4);
    for (const Query& shown : {picture("bt_pregunta_4_fut.png"), text("categoria4_fut"), picture("bt_pregunta_4.png"),
                               picture("bt_pregunta_14.png")})
        EXPECT_TRUE(app.sees(shown)) << shown.description;
}

TEST_F(BoardTurn, ADoubleTapRollsOnce) {
    app.open(game.scene());
    app.touch(die());
    // This touch falls on a square the roll has just offered. Two options still standing mean that
    // it chose none.
    app.touch(option()[0]);
    EXPECT_EQ(count(option()), 2U);
}

TEST_F(BoardTurn, TheRollAndTheSquareSurviveTheEndOfTheProcess) {
    game.stepOnto(app, 9);
    answer(app, true);
    EXPECT_EQ(posts("toma_jugada"), 0U);
    app.tap(die());
    const int roll = BDLocal::getIntForKey(game.rollKey());

    app.restart();
    app.open(game.scene());
    EXPECT_FALSE(app.sees(die()));
    EXPECT_TRUE(app.sees(picture(fmt::format("d_{}.png", roll))));
    EXPECT_TRUE(app.sees(picture("ficha1_9.png")));
    app.tap(option()[1]);
    EXPECT_EQ(BDLocal::getIntForKey(game.squareKey()), 9 - roll);
}

TEST_F(BoardTurn, WalkingAwayFromAStarQuestionLosesTheStarAndTheTurnOnce) {
    const std::function<void()> exits[] = {[&] { app.pressBack(); }, [&] { app.restart(); }};
    for (const auto& leave : exits) {
        game.winStars(me, {6});
        app.network().clearRecord();
        game.stepOnto(app, 8);
        awaitQuestion(app);
        leave();
        app.advanceUntil([&] { return app.showing<PantallaPrincipal>(); });
        app.settle();

        EXPECT_EQ(posts("toma_jugada"), 1U);
        EXPECT_THAT(game.starsOf(me), IsEmpty());
        // The rival's miss gives the turn back, so the second way of leaving also starts with the
        // player to move.
        game.miss(rival);
    }
}

TEST_F(BoardTurn, AMissLosesTheStarPassesTheTurnAndWaitsForTheAdvertisement) {
    game.winStars(me, {2, 6});
    // The host is scripted to say nothing about the advertisement, so the screen goes on waiting
    // until the reply below.
    app.host().script("mostrarPublicidadCompleta", "");
    game.stepOnto(app, 8);
    answer(app, false);
    // Stars are set by category, but wedges have numbers of their own: category 6 is wedge 2 and
    // category 2 is wedge 3. Square 8 cost the star of category 6, so wedge 3 is left.
    EXPECT_THAT(wedges(), ElementsAre(3));
    EXPECT_FALSE(app.sees(die()));
    EXPECT_EQ(game.seenBy(rival)["tuturno"].asInt(), 1);
    EXPECT_EQ(game.seenBy(rival)["casilla_otro"].asInt(), 8);

    app.tap(picture("bt_juego_volver.png"));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaTablero>());
    bridge::bridge().reply("resetearPubliCompleta", {});
    app.advance(0.6s);
    app.tap(picture("bt_juego_volver.png"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(BoardTurn, AStarIsWonThenStolenAndNotStolenTwice) {
    game.miss(me);
    game.winStars(rival, {6});
    game.miss(rival);
    game.stepOnto(app, 8);
    answer(app, true);
    EXPECT_THAT(wedges(), ElementsAre(2));
    EXPECT_THAT(wedges("_2"), ElementsAre(2));
    EXPECT_THAT(app.soundsPlayed(), Contains(testing::HasSubstr("estrella_ganada")));

    walkTo(8);
    answer(app, true);
    EXPECT_TRUE(app.sees(text("le_has_quitado_una_estrellita_a", "Pablo")));
    closeAlert();
    EXPECT_THAT(wedges("_2"), IsEmpty());
    EXPECT_THAT(game.starsOf(rival), IsEmpty());

    // The player holds this star and the rival no longer does. A right answer has nothing to win
    // or steal, so it sends nothing and the player rolls again.
    walkTo(8);
    app.network().clearRecord();
    answer(app, true);
    EXPECT_TRUE(app.sees(die()));
    EXPECT_EQ(posts("toma_jugada"), 0U);
}

TEST_F(BoardTurn, ANewStarFliesFromItsSquareToThePlayersFlowerAboveTheBoard) {
    const Query shown{"the star's sparks",
                      [](const engine::Node& node) { return dynamic_cast<const engine::ParticleEmitter*>(&node); }};
    // Looks the emitter up afresh at each call, since it appears and vanishes as time advances.
    // Null means that none is in view.
    const auto sparks = [&] {
        return app.sees(shown) ? &dynamic_cast<const engine::ParticleEmitter&>(app.find(shown)) : nullptr;
    };
    const std::vector<std::pair<int, Punto>> squares{{1, {240, 750}},  {8, {384, 700}},  {15, {432, 500}},
                                                     {22, {336, 360}}, {29, {144, 360}}, {36, {48, 500}},
                                                     {43, {96, 700}}};
    for (const auto& [square, from] : squares) {
        SCOPED_TRACE(square);
        BoardGame(me, {&rival}).stepOnto(app, square);
        app.touch(answerBox(awaitQuestion(app), true));
        app.advanceUntil([&] { return sparks() != nullptr; });
        EXPECT_EQ(sparks()->z(), 10) << "the sparks fly over the board's pictures";
        EXPECT_EQ(sparks()->options().picture, "stars.png");
        EXPECT_EQ(sparks()->options().duration, 2s);
        // Found a frame after it set off: on the way from the square, and hardly started.
        const engine::Vec2 start = Punto(from);
        const engine::Vec2 flower = Punto{50, 750};
        const engine::Vec2 way = flower - start;
        const engine::Vec2 gone = sparks()->position() - start;
        // The share of the way covered, by projection: 0 at the square, 1 at the flower. From
        // square 8 the way is (-334, 50), about 338 long, so less than 0.1 means under 34 units
        // gone.
        const float along = (gone.x * way.x + gone.y * way.y) / (way.x * way.x + way.y * way.y);
        EXPECT_THAT(along, testing::AllOf(testing::Ge(0.0F), testing::Lt(0.1F)));
        // The cross product divided by the length of the way is the distance from the line, so a
        // tolerance of that length allows one unit aside.
        EXPECT_NEAR(gone.x * way.y - gone.y * way.x, 0.0F, std::hypot(way.x, way.y)) << "off the way to the flower";
        app.advance(0.4s);
        EXPECT_NEAR(sparks()->position().x, flower.x, 0.5F);
        EXPECT_NEAR(sparks()->position().y, flower.y, 0.5F);
        app.advance(6s);
        EXPECT_EQ(sparks(), nullptr) << "the sparks go when they are done";
    }
}

TEST_F(BoardTurn, AQuestionNeedsTenInTheCache) {
    cacheQuestions(1, 10);
    game.stepOnto(app, 9);
    answer(app, true);
    EXPECT_EQ(posts("dame_grupo_preguntas"), 0U);

    // One of the ten has been used, and nine are too few. The empty groups bring nothing, so the
    // requests go on up to the limit of 22.
    app.network().answer("dame_grupo_preguntas", {});
    game.stepOnto(app, 9);
    app.waitFor(text("error_preguntas"));
    EXPECT_EQ(posts("dame_grupo_preguntas"), 22U);

    closeAlert();
    reload();
    EXPECT_TRUE(app.sees(picture("ficha1_9.png")));
    EXPECT_TRUE(app.sees(die()));
}

TEST_F(BoardTurn, AFinalRoundWithThreeRightAnswersPassesTheTurn) {
    game.winStars(me, ALL_STARS);
    app.open(game.scene());
    closeAlert();
    answerSet(app, 3, 4);
    EXPECT_TRUE(app.sees(text("texto_ronda_fallada", "3")));
    closeAlert();
    EXPECT_FALSE(app.sees(die()));
    EXPECT_EQ(game.seenBy(rival)["tuturno"].asInt(), 1);
}

TEST_F(BoardTurn, AFinalRoundWithoutQuestionsCanBeLeftAndIsOfferedAgain) {
    game.winStars(me, ALL_STARS);
    for (const int category : {1, 2, 4, 5, 6, 7})
        cacheQuestions(category, 1);
    app.network().drop("dame_grupo_preguntas");
    app.open(game.scene());
    closeAlert();
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    closeAlert();
    // Category 3 is the one not cached. Its request is repeated up to the limit, and none goes out
    // for the other six, where a single question is enough.
    EXPECT_EQ(posted("dame_grupo_preguntas", "categoria"), std::vector(22, 3));

    reload();
    EXPECT_TRUE(app.sees(text("mensaje_ronda")));
}

} // namespace
} // namespace kwizendor
