/*
 * Covers the board screen as a whole: opening a game from good, bad or missing data, telling how
 * it ended, the statistics popup, and where texts and pictures stand. Most tests replace parts of
 * the server's answer before opening the scene, because the screen takes its state from that
 * answer. Others hold or drop requests to catch the popup halfway. Appearance is checked in two
 * ways, by the positions of nodes and by comparing captured pixels with a label shown and hidden.
 */
#include "BoardTest.h"
#include "engine/Capture.h"
#include "screens/lobby/PantallaTorneo.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;
using testing::ElementsAre;

using BoardScreen = BoardTest;

TEST_F(BoardScreen, WhatIsOutOfRangeFallsBackOrIsLeftOut) {
    // Squares beyond the board on either side put the tokens on square 1, and stars that are not a
    // map count as none.
    overrideAnswer("info_partida", {{"casilla", "50"}, {"casilla_otro", "-3"}, {"estrellitas", "none"}});
    // No die shows 60, so the stored roll is ignored and the die is offered again.
    BDLocal::setIntForKey(game.rollKey(), 60);
    app.open(game.scene());
    for (const Query& shown : {picture("ficha1_1.png"), picture("ficha2_1.png"), die()})
        EXPECT_TRUE(app.sees(shown)) << shown.description;

    game.openRolled(app, 99, 1);
    app.tap(option()[0]);
    EXPECT_EQ(answer(app, true).categoria, 7);

    game.stepOnto(app, 43);
    answer(app, true);
    // Only the star just won is there, so the unreadable stars added nothing.
    EXPECT_THAT(wedges(), ElementsAre(7));
}

TEST_F(BoardScreen, AGameThatCannotBeLoadedLeadsToTheMainScreen) {
    app.network().drop("info_partida");
    app.open(game.scene());
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(posts("info_partida"), 22U);
}

TEST_F(BoardScreen, AFinishedGameTellsItsOutcomeWithOrWithoutARematch) {
    game.surrender(rival);
    Jugador::sumarComodines(3);
    // The gift of wildcards is also due, yet the outcome has to be what shows.
    overrideAnswer("info_partida", {{"mostrarPopComodines", 1}});
    app.open(game.scene());
    EXPECT_TRUE(app.sees(outcomeAndRematch("rival_rendido", "Pablo")));
    // Declining leaves the finished board on screen, with a way back but nothing to refresh.
    app.tap(text("cancelar"));
    EXPECT_TRUE(app.sees(picture("bt_juego_volver.png")));
    EXPECT_FALSE(app.sees(picture("bt_juego_refresh.png")));

    // With three games already waiting for the player, the outcome comes without an offer, hence
    // without a cancel button.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO, 3);
    app.open(game.scene());
    EXPECT_TRUE(app.sees(text("rival_rendido")));
    EXPECT_FALSE(app.sees(text("cancelar")));
}

TEST_F(BoardScreen, ATournamentGameOffersNoRematchAndLeadsBackToItsTournament) {
    game.surrender(rival);
    // The surrender makes the player the winner, so the defeat can only be shown by overriding the
    // winner's id. Both ids arrive as strings.
    for (const auto& [winner, outcome] : {std::pair{me.id(), "ganado"}, {rival.id(), "perdido_torneo"}}) {
        overrideAnswer("info_partida", {{"idTorneo", "7"}, {"ganador", std::to_string(winner)}});
        app.open(game.scene());
        EXPECT_TRUE(app.sees(text(outcome))) << app.describe();
        closeAlert();
    }
    // Holding the network keeps the tournament's screen from moving on before it is checked.
    app.network().setHeld(true);
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaTorneo>());
}

TEST_F(BoardScreen, WalkingAwayFromATournamentsQuestionIsReportedBeforeTheGameCanBeOpenedAgain) {
    overrideAnswer("info_partida", {{"idTorneo", "7"}});
    game.stepOnto(app, 9);
    awaitQuestion(app);
    app.pressBack();
    // The turn has passed to the rival by the time the back key has been handled, so reopening the
    // game cannot bring the question back.
    EXPECT_EQ(game.seenBy(rival)["tuturno"].asInt(), 1);
}

TEST_F(BoardScreen, TheGiftsWildcardsCanBeUsedInTheSameTurn) {
    const int dealt = game.seenBy(me)["comodin2"].asInt();
    Jugador::sumarComodines(1);
    game.openRolled(app, 8, 1);
    app.tap(picture("power_02.png"));
    closeAlert();
    // The server must know of the extra wildcard before it is used, or it would not be there to
    // spend in this turn.
    EXPECT_EQ(game.seenBy(me)["comodin2"].asInt(), dealt + 1);

    app.tap(option()[0]);
    awaitQuestion(app);
    app.tap(picture("power_02.png"));
    EXPECT_EQ(count(picture("cajon_respuesta.png")), 2U);
    // One was added and one spent, which brings the count back to where it began.
    EXPECT_EQ(game.seenBy(me)["comodin2"].asInt(), dealt);
}

TEST_F(BoardScreen, TheStatisticsSwitchBetweenThePlayers) {
    game.winStars(me, {1, 1});
    game.miss(me);
    game.miss(rival);
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));
    // Two hits and one miss make 66.67%, and the fraction is dropped, not rounded up.
    EXPECT_TRUE(app.sees(literal("66%")));
    EXPECT_TRUE(app.sees(literal("Total 66%")));
    // An answered request leaves nothing behind to be resent.
    EXPECT_TRUE(stored(BDLocal::HAY_PETICION_REENVIO).isNull());

    app.tap(text("oponente"));
    EXPECT_TRUE(app.sees(literal("Total 0%")));
    EXPECT_FALSE(app.sees(literal("66%")));
    // The chosen tab is the green one, so after the switch the opponent's caption sits on that
    // picture.
    EXPECT_EQ(app.find(text("oponente")).parent(), &app.find(picture("bt_verde.png")));

    app.tap(text("comparte"));
    EXPECT_EQ(app.host().sent("loginFB").size(), 1U);
}

TEST_F(BoardScreen, StatisticsOfTheRivalAloneLeaveThePlayersAtZero) {
    const engine::ValueMap theirs{
        {"idUsuario", std::to_string(rival.id())}, {"aciertosCat6", "7"}, {"fallosCat2", "3"}};
    app.network().answer("obtener_estadis_partida", {{"listaEstadisPartidaActual", engine::ValueList{theirs}}});
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));
    // The answer has no entry for the player, whose ten figures must then read zero and not take
    // over the rival's.
    EXPECT_EQ(count(literal("0%")), 10U);
    app.tap(text("oponente"));
    // Seven hits and three misses in different categories add up to 70%.
    EXPECT_TRUE(app.sees(literal("Total 70%")));
    app.tap(text("tu"));
    EXPECT_TRUE(app.sees(literal("Total 0%")));
}

TEST_F(BoardScreen, StatisticsThatMeetAnotherPopupAreDroppedUnreadAndStayStored) {
    app.open(game.scene());
    app.network().setHeld(true);
    // A single failure is enough: if the popup read it, a second post would follow.
    app.network().drop("obtener_estadis_partida", 1);
    app.tap(picture("bt_juego_estadist.png"));
    // The alert takes the screen while the request is still held, so the answer arrives with
    // another popup in its way.
    app.screen<Alertas>()->mostrarAlerta("A message");
    // Clears what the host was sent so far, so that the count below covers only what follows the
    // release.
    app.host().clearRecord();
    app.network().setHeld(false);
    app.settle();

    EXPECT_EQ(posts("obtener_estadis_partida"), 1U) << "a failure that is not read is not posted again";
    // The request stays stored, unlike one that has been answered or given up.
    EXPECT_FALSE(stored(BDLocal::HAY_PETICION_REENVIO).isNull());
    EXPECT_FALSE(app.screen<Alertas>()->hayCargando);
    EXPECT_EQ(app.host().sent("quitarPublicidadFB").size(), 1U);
    EXPECT_TRUE(app.sees(literal("A message")));
}

TEST_F(BoardScreen, TheStatisticsPopupPlacesWhatSetsItApartFromTheStatisticsScreen) {
    using engine::HAlign;
    const engine::ValueMap mine{{"idUsuario", std::to_string(me.id())}, {"aciertosCat1", "2"}, {"fallosCat1", "1"}};
    app.network().answer("obtener_estadis_partida", {{"listaEstadisPartidaActual", engine::ValueList{mine}}});
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));
    // A button's caption is placed on the button, from its middle.
    const auto middleOf = [this](const std::string& button) {
        const engine::Vec2 middle = app.find(picture(button)).size().centre();
        return Punto::enPixeles(middle.x, middle.y);
    };
    // A tab's caption stands on the face of the tab, a little above the darker edge under it.
    const auto onTab = [&](const std::string& tabPicture) { return middleOf(tabPicture).mas(0, 2); };
    // A tab's caption shrinks to stay within the tab's ends.
    const Caja tab{2 * middleOf("bt_verde.png").x - 24, 0};
    expectPlaced(
        app,
        {
            {text("estadisticas"), {.at = {240, 765}, .size = 30, .box = {330, 0}, .align = HAlign::Centre, .z = 1}},
            {literal("66%"), {.at = {120, 680}, .size = 32}},
            {literal("Total 66%"), {.at = {310, 508}, .size = 32}},
            {text("estrellas"),
             {.at = {80, 405}, .size = 24, .colour = engine::BLACK, .box = {200, 40}, .align = HAlign::Centre}},
            {text("retos"),
             {.at = {240, 405}, .size = 24, .colour = engine::BLACK, .box = {200, 40}, .align = HAlign::Centre}},
            {text("tu"), {.at = onTab("bt_verde.png"), .size = 24, .box = tab, .align = HAlign::Centre}},
            {text("oponente"), {.at = onTab("bt_rojo.png"), .size = 24, .box = tab, .align = HAlign::Centre}},
            {text("comparte"), {.at = middleOf("bt_facebook.png").masPixeles(20, 0), .size = 16}},
        });
    expectPictures(app, {
                            {"estadis.png", {240, 400}},
                            {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                            {"bt_atras.png", {40, 764}, {1, 1}, 1},
                            {"bt_verde.png", {140, 250}},
                            {"bt_rojo.png", {340, 250}},
                            {"bt_facebook.png", {240, 190}},
                        });
}

TEST_F(BoardScreen, TheStatisticsPopupsPanelsLieUnderTheFigures) {
    // A share of 100% in challenges reaches past the left edge of the panel that hides the games' place.
    const engine::ValueMap mine{{"idUsuario", std::to_string(me.id())}, {"retosGanados", "1"}};
    app.network().answer("obtener_estadis_partida", {{"listaEstadisPartidaActual", engine::ValueList{mine}}});
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));

    auto& share = dynamic_cast<engine::Label&>(app.find(literal("100%")));
    const engine::Rect ink = share.inkBounds();
    // The two captures differ only in the label, so a pixel that changes is one where its ink is
    // really visible. The label has to be hidden between them.
    const engine::Capture shown;
    share.setVisible(false);
    const engine::Capture hidden;
    share.setVisible(true);
    int inked = 0;
    // Only the last six columns of the ink are compared, the part that lies over the panel. If the
    // panel covered it, both captures would agree there and the count would stay at 0.
    for (float y = ink.bottom(); y < ink.top(); ++y)
        for (float x = ink.right() - 6; x < ink.right(); ++x)
            inked += shown.colorAt({x, y}) == hidden.colorAt({x, y}) ? 0 : 1;
    EXPECT_GT(inked, 0) << "the end of the share is covered";
}

TEST_F(BoardScreen, TheWidestRivalNameShrinksOntoItsPlate) {
    // Each point that the name inks is, without it, the plate's own colour: neither the flower's disc nor the board.
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        if (light)
            BDLocal::setTrueForKey(BDLocal::BD_LOCAL_TABLERO_CLARO);
        overrideAnswer("info_partida", {{"jugador2", "WWWWWWWWWWWWW"}});
        app.open(game.scene());
        auto& name = dynamic_cast<engine::Label&>(app.find(literal("WWWWWWWWWWWWW")));
        // A name cut short would fit the plate without having shrunk.
        ASSERT_FALSE(name.isCutOff());
        const engine::Rect ink = name.inkBounds();
        // The ink's bounds are taken beforehand and the name is hidden before the capture, so the
        // pixels read are those of the background.
        name.setVisible(false);
        const engine::Capture bare;
        // The centre of the name serves as the sample of the plate, and every other point under
        // the ink must match it exactly.
        const engine::Color plate = bare.colorAt(ink.centre());
        int off = 0;
        for (float y = ink.bottom(); y < ink.top(); ++y)
            for (float x = ink.left(); x < ink.right(); ++x)
                off += bare.colorAt({x, y}) == plate ? 0 : 1;
        EXPECT_EQ(off, 0) << "from x " << ink.left() << " to " << ink.right();
    }
}

TEST_F(BoardScreen, StatisticsThatCannotBeFetchedAreGivenUp) {
    app.network().drop("obtener_estadis_partida");
    app.open(game.scene());
    app.tap(picture("bt_juego_estadist.png"));
    EXPECT_TRUE(app.sees(text("error_obtener_estadis_totales")));
    EXPECT_EQ(posts("obtener_estadis_partida"), 21U);
    // Once the failure has been shown, the request is no longer kept for a later resend.
    EXPECT_TRUE(stored(BDLocal::HAY_PETICION_REENVIO).isNull());
}

TEST_F(BoardScreen, EachTextAndPictureStandsWhereTheBoardPutsIt) {
    using engine::HAlign;
    // The box is given in pixels and converted, while the position is in layout units. Both names
    // share the height and differ in x, size and width.
    const auto name = [](float x, int size, float width = 300) -> Placement {
        return {.at = {x, 770}, .size = size, .box = Caja::enPixeles(width, 80), .align = HAlign::Centre};
    };
    // Hung from the top of the screen, each flower's wedges and the empty flowers are as wide as the screen. The
    // player's first wedge is category 1's, the rival's third category 2's.
    const auto hung = [](std::string key, float x) -> Pictured { return {std::move(key), {x, 800}}; };
    const std::vector<Pictured> frame = {
        {"fondo_tablero.jpg", {240, 400}}, {"bt_juego_volver.png", {60, 35}},    {"bt_juego_estadist.png", {150, 35}},
        {"bt_juego_add.png", {240, 35}},   {"bt_juego_chat_off.png", {330, 35}}, {"bt_juego_refresh.png", {420, 35}},
        hung("gajo_vacio_1.png", 0),       hung("gajo_vacio_2.png", 480),        hung("gajo1.png", 240),
        hung("gajo3_2.png", 240),          {"ficha1_1.png", {240, 400}},         {"ficha2_1.png", {240, 400}},
    };
    struct Case {
        std::string rival;
        int size;
    };
    // A name of up to nine bytes is written larger; a longer one at the size given, which is not adjusted.
    for (const Case& each : {Case{"Pablo", 24}, Case{"Maximilianus", 18 + ajusteFuente}}) {
        SCOPED_TRACE(each.rival);
        // With "tuturno" at 0 the board announces that the other one plays, and it shows no die,
        // so the frame lists none.
        overrideAnswer("info_partida", {{"jugador2", each.rival},
                                        {"tuturno", 0},
                                        {"estrellitas", engine::ValueMap{{"1", "1"}}},
                                        {"estrellitas_otro", engine::ValueMap{{"2", "1"}}}});
        app.open(game.scene());
        expectPlaced(
            app, {
                     {text("tu"), name(110, 18)},
                     {literal(each.rival), name(345, each.size, 186)},
                     {text("le_toca_jugar"), {.at = {240, 270}, .size = 36, .box = {400, 50}, .align = HAlign::Centre}},
                 });
        expectPictures(app, frame);
    }

    // For the colour-blind, the board wears an overlay.
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_TABL_DALTONI);
    app.open(game.scene());
    expectPicturesAmong(app, {{"tablero_dalt.jpg", {240, 575}}});

    // The squares within reach of a roll, each a button with its caption hanging from the top of its box.
    overrideAnswer("info_partida", {});
    game.openRolled(app, 10, 2);
    for (const float y : {290.F, 210.F}) {
        // The squares found are matched to their heights by order, the first at 290 and the second
        // at 210. A missing one makes at() throw instead of reading past the end.
        const Node& square = *app.findAll(option()).at(y == 290 ? 0 : 1);
        EXPECT_EQ(square.position(), engine::Vec2(Punto{240, y}));
        // The caption's position is relative to its button, so the same values hold for both
        // squares.
        EXPECT_EQ(placementOf(*square.children().front()),
                  (Placement{.at = {240, 28}, .size = 36, .box = {264, 60}, .align = HAlign::Centre, .shadow = true}));
    }
}

} // namespace
} // namespace kwizendor
