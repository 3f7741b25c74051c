/*
 * Checks the screen of finished games: how it groups them, where it puts things, how a game is
 * opened or deleted, and how often it asks the network. Layout and grouping tests feed it made-up
 * answers through showFinished, while the others finish real games first and then call open(). The
 * list is built when the screen opens, so a game has to be finished before that.
 */
#include "HomeTest.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "screens/lobby/RegistroPartida.h"
#include "screens/settings/PantallaMenu.h"
#include "support/Inventory.h"
#include "support/Layout.h"
#include "support/Match.h"

namespace kwizendor {
namespace {

struct FinishedGames : HomeTest {
    void open() { app.open(PantallaTerminadas::createScene()); }

    static constexpr const char* LIST = "listado_partidas_terminadas_unico";
    const Query deleteOne = picture("bt_cancel.png");
    const Query deleteAll = picture("ico_eliminar_todas_partidas.png");
};

TEST_F(FinishedGames, AreGroupedAsWonLostAndCancelled) {
    // The winner decides the group: the player's own id is won, another id such as 102 is lost,
    // and "0" or no winner at all is cancelled. So 3 goes under green, 2 under red, and 1 and 4
    // under the last header.
    showFinished(app, {game(1, "Jo", {{"ganador", "0"}}), groupGame(2, {"Jo", "Li"}, {{"ganador", "102"}}),
                       game(3, "Jo", {{"ganador", me.id()}}), game(4, "Jo")});
    EXPECT_EQ(outline(), (Outline{"verde", "3", "rojo", "2", "hueso", "1", "4"}));

    showFinished(app, {game(1, "Jo", {{"ganador", me.id()}})});
    // The red header stays without a single game below it, while the cancelled one is left out
    // when empty.
    EXPECT_EQ(outline(), (Outline{"verde", "1", "rojo"}));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaMenu>());
}

TEST_F(FinishedGames, EachHeaderAndPictureStandsWhereTheLayoutPutsIt) {
    // Two games are enough for three headers: one is cancelled, one won, and the header of lost
    // games shows even when empty.
    showFinished(app, {game(1, "Jo", {{"ganador", "0"}}), game(3, "Jo", {{"ganador", me.id()}})});
    const Placement title{
        .at = {240, 20}, .size = 26, .box = Caja::enPixeles(400 * escalaX, 50), .align = engine::HAlign::Centre};
    expectPlaced(app,
                 {{text("partidas_ganadas"), title}, {text("partidas_perdidas"), title}, {text("canceladas"), title}});
    expectPicturesAmong(app, {{"fondo.jpg", {240, 400}},
                              {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                              {"bt_atras.png", {40, 764}, {1, 1}, 1},
                              {"ico_eliminar_todas_partidas.png", {440, 764}, {1.5F, 1.5F}, 1}});
    for (const char* header : {"cabecera_verde.png", "cabecera_rojo.png", "cabecera_hueso.png"})
        EXPECT_TRUE(app.sees(picture(header))) << header;
}

TEST_F(FinishedGames, AGameOfEveryModeOpensWithoutItsTutorialAndIsDeleted) {
    for (const Mode& mode : MODES) {
        SCOPED_TRACE(mode.invitation);
        finishGame(mode, rival);
        // Cleared after the game is finished, so that a tutorial would open here if this screen
        // heeded the flag.
        BDLocal::setFalseForKey(mode.tutorialSeen);
        open();
        app.tap(literal("Marta"));
        // Each mode brings a pointer to the check for its own game screen.
        EXPECT_TRUE((app.*mode.isOpen)());

        open();
        confirm(deleteOne, text("desea_eliminar_partida"));
        EXPECT_TRUE(app.network().lastSent("eliminar_partida" + mode.suffix)["idPartida"].isText());
        EXPECT_EQ(outline(), Outline{});
    }
}

TEST_F(FinishedGames, ADuelPlayedToItsEndShowsTheScoreOfAllFourRounds) {
    const Match duel(Match::DUEL, me, rival);
    // The winner stays 0 until the duel is over. The turn is read afresh before each play, so the
    // loop needs no knowledge of the order. Four rounds at 4 and 1 give 16 - 4.
    while (duel.seenBy(me)["ganador"].asInt() == 0) {
        const bool mine = duel.seenBy(me)["tuturno"].asBool();
        duel.play(mine ? me : rival, mine ? 4 : 1);
    }
    open();
    EXPECT_TRUE(app.sees(literal("16 - 4"))) << app.describe();
}

TEST_F(FinishedGames, DeletingAllEmptiesTheListAndHidesItsIcon) {
    finishGame(MODES[0], me);
    finishGame(MODES[1], rival);
    open();
    app.tap(deleteAll);
    // Backs out of the question, so nothing may be deleted: two headers and two games still make
    // four rows.
    app.pressBack();
    EXPECT_EQ(rows().size(), 4U);

    confirm(deleteAll, text("desea_eliminar_todas_partidas_terminadas"));
    EXPECT_EQ(outline(), Outline{});
    EXPECT_FALSE(app.sees(deleteAll));
}

TEST_F(FinishedGames, TheScreenAsksSevenTimesInItsWholeLife) {
    finishGame(MODES[0], me);
    // Four lost requests and a fifth that succeeds load the list. After the deletion every request
    // is lost, and two more bring the total to seven: the deletion does not renew the number of
    // tries.
    app.network().drop(LIST, 4);
    open();
    app.network().drop(LIST);
    confirm(deleteOne, text("desea_eliminar_partida"));
    EXPECT_EQ(count(LIST), 7U);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
}

TEST_F(FinishedGames, AGroupGameKeepsItsDeleteIconInItsRowAndItsOpponentsInItsRecord) {
    showFinished(app, {groupGame(1, {"Jo", "Li", "Peggy"})});
    const engine::Rect icon = app.find(deleteOne).bounds();
    const engine::Rect row = rows().back()->bounds();
    // The lower left and upper right corners together prove that the whole icon lies within the
    // row.
    EXPECT_TRUE(row.contains(icon.origin) && row.contains({icon.right(), icon.top()}));
    // The first opponent stands lowest, each in black.
    for (const auto& [player, line] : {std::pair{"Jo", 1}, std::pair{"Li", 2}, std::pair{"Peggy", 3}}) {
        const auto& name = static_cast<Label&>(app.find(literal(player)));
        // Lines are 31 design units apart, so Li, second in the list, stands at 62 times the
        // vertical scale.
        EXPECT_FLOAT_EQ(name.position().y, 31.0F * static_cast<float>(line) * escalaY) << player;
        EXPECT_EQ(name.style().color, engine::BLACK) << player;
    }

    // Reads the same answer again through the parser, to check that the record handed to the game
    // keeps all three opponents in their order.
    Partidas answer;
    ASSERT_TRUE(answer.deserialize(toJson(app.network().lastAnswer(LIST))));
    const auto record = registroParaVer(answer.getJugadas(Partidas::Lista::Terminadas).at(0));
    EXPECT_EQ(record->idsContrarios, (std::vector{101, 102, 103}));
    EXPECT_EQ(record->jugadores.size(), 3U);
}

} // namespace
} // namespace kwizendor
