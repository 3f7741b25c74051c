/*
 * Plays a game of four, where a star is stolen from, or a challenge sent to, an opponent picked
 * from a list. The fixture deals out the stars and leaves the turn with the player. The tests then
 * pick someone and compare the list's wedges, the server's stars and the requests sent, to make
 * sure that only the right opponent is affected.
 */
#include "BoardTest.h"

namespace kwizendor {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// The player holds the star of category 6, and so do Pablo and Nuria, who also holds that of category 2.
struct BoardOpponents : BoardTest {
    // Each miss passes the turn on, so the calls follow the order of play and end with the player
    // to move. The numbers 20, 30 and 40 are the squares where the opponents' tokens stand.
    BoardOpponents() {
        game = BoardGame(me, {&rival, &nuria, &oscar});
        game.winStars(me, {6});
        game.miss(me);
        game.winStars(rival, {6});
        game.miss(rival, 20);
        game.winStars(nuria, {2, 6});
        game.miss(nuria, 30);
        game.miss(oscar, 40);
    }

    /// The stars in the list of opponents, all rows together.
    std::size_t petals(int wedge) {
        // Opens the list from the board and leaves it again, so alerts must be closed first.
        // Wedges are not numbered like categories: wedge 2 is the star of category 6, wedge 3 that
        // of category 2.
        app.tap(picture("gajo_vacio_3.png"));
        const std::size_t found = count(picture(fmt::format("gajo{}.png", wedge)));
        app.tap(picture("bt_atras.png"));
        return found;
    }

    // Both players are created before the constructor's body runs, which needs them for the game.
    Player nuria = app.newPlayer("Nuria");
    Player oscar = app.newPlayer("Oscar");
};

TEST_F(BoardOpponents, TheListShowsEachOnesStarsAndOnlyLooks) {
    app.open(game.scene());
    for (const char* token : {"ficha2_20.png", "ficha2_30.png", "ficha2_40.png"})
        EXPECT_TRUE(app.sees(picture(token))) << token;

    app.tap(picture("gajo_vacio_3.png"));
    app.tap(literal("Nuria"));
    // One flower for each opponent is still there after the tap on Nuria, so the list has stayed
    // open.
    EXPECT_EQ(count(picture("flor_vacia.png")), 3U);
    EXPECT_THAT(wedges(), ElementsAre(2, 3));
    // Nuria's wedge is level with the second row.
    EXPECT_EQ(app.find(picture("gajo3.png")).position().y, app.find(picture("sec_reja.png")[1]).position().y);
}

TEST_F(BoardOpponents, TheThiefPicksTheVictim) {
    game.stepOnto(app, 8);
    EXPECT_TRUE(app.sees(text("elige_robo")));
    EXPECT_FALSE(app.sees(picture("bt_atras.png")));
    app.tap(literal("Nuria"));
    answer(app, true);
    EXPECT_TRUE(app.sees(text("le_has_quitado_una_estrellita_a", "Nuria")));
    closeAlert();
    // Pablo and Nuria both had this star, and only Pablo's is left.
    EXPECT_EQ(petals(2), 1U);
    EXPECT_THAT(game.starsOf(nuria), ElementsAre(2));
    EXPECT_THAT(game.starsOf(rival), ElementsAre(6));
}

TEST_F(BoardOpponents, BackingOutOfAPickBringsTheDieBackButAPickThatWasMadeDoesNot) {
    for (const int square : {CHALLENGE_SQUARE, 8}) {
        game.stepOnto(app, square);
        app.pressBack();
        EXPECT_TRUE(app.sees(die())) << square;
    }

    // This time the pick is made and the answer is wrong: nobody loses a star, and the die stays
    // away.
    game.stepOnto(app, 8);
    app.tap(literal("Nuria"));
    answer(app, false);
    EXPECT_EQ(petals(2), 2U);
    EXPECT_FALSE(app.sees(die()));
}

TEST_F(BoardOpponents, AnEarlierPickRobsNobodyWhenNoOpponentHasTheStar) {
    game.winStars(me, {1});
    game.openRolled(app, 49, 1);
    // Picks Nuria for her statistics only. That choice must not make her the victim of the right
    // answer below.
    app.tap(picture("bt_juego_estadist.png"));
    app.tap(literal("Nuria"));
    EXPECT_THAT(posted("obtener_estadis_partida", "idContrincante"), ElementsAre(nuria.id()));
    app.tap(picture("bt_atras.png"));

    app.tap(option()[0]);
    answer(app, true);
    EXPECT_TRUE(app.sees(die()));
    EXPECT_EQ(posts("toma_jugada"), 0U);
}

TEST_F(BoardOpponents, TheChallengerPicksTheRivalWhoAloneLosesAStar) {
    game.stepOnto(app, CHALLENGE_SQUARE);
    app.tap(literal("Oscar"));
    EXPECT_THAT(posted("nuevo_reto", "idRetado"), ElementsAre(oscar.id()));
    answerSet(app, 7);
    EXPECT_EQ(game.seenBy(oscar)["tuturno"].asInt(), 1);
    game.answerChallenge(oscar, 0);

    // Whom the result and the record name, and how many opponents keep the star of category 2.
    const std::array<int, 3> cases[] = {{nuria.id(), oscar.id(), 0}, {0, nuria.id(), 0}, {rival.id(), nuria.id(), 1}};
    for (const auto& [named, challenged, kept] : cases) {
        overrideAnswer("info_partida", {{"idReto", "-1"}, {"idRetado", challenged}});
        app.network().answer("info_fin_reto", {{"ganador", me.id()}, {"estrellita", 2}, {"idRetador", named}});
        app.open(game.scene());
        closeAlert();
        EXPECT_EQ(petals(3), static_cast<std::size_t>(kept));
    }

    // Neither answer names anyone now, so both stars of category 6 stay.
    overrideAnswer("info_partida", {{"idReto", "-1"}, {"idRetado", 0}});
    app.network().answer("info_fin_reto", {{"ganador", me.id()}, {"estrellita", 6}});
    app.open(game.scene());
    closeAlert();
    EXPECT_EQ(petals(2), 2U);
}

TEST_F(BoardOpponents, AChallengerWhoIsBeatenLosesTheStarAtOnce) {
    game.miss(me);
    game.challenge(rival, me, 0);
    app.open(game.scene());
    closeAlert();
    answerSet(app, 7);
    closeAlert();
    EXPECT_THAT(game.starsOf(rival), IsEmpty());
    EXPECT_EQ(petals(2), 1U);
}

TEST_F(BoardOpponents, TheWinnerIsAlwaysOfferedARematchWithEveryone) {
    game.winStars(me, ALL_STARS);
    app.open(game.scene());
    // With this count a game of two offers no rematch, but here the offer is still expected.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO, 3);
    closeAlert();
    answerSet(app, 7);
    EXPECT_TRUE(app.sees(outcomeAndRematch("ganado", "Pablo, Nuria, Oscar"))) << app.describe();
    closeAlert();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(oscar.ask("datos_principal")["listaJugadasPendientes"].asList().size(), 1U);
}

TEST_F(BoardOpponents, ListsOfUnequalLengthBreakNothing) {
    // The names still arrive, so Oscar can be tapped although no id belongs to him, and the
    // request goes out without one.
    overrideAnswer("info_partida", {{"contrarios", engine::ValueList{}}, {"estrellitas_multi", engine::ValueList{}}});
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));
    EXPECT_THAT(wedges(), IsEmpty());
    app.tap(literal("Oscar"));
    EXPECT_TRUE(app.network().lastSent("obtener_estadis_partida")["idContrincante"].isNull());
}

} // namespace
} // namespace kwizendor
