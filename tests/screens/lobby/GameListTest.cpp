/*
 * Drives the main screen's list of games: invitations, open games, finished ones, paging,
 * counters, chat icons, row layout and broken entries. Tests of behaviour set up real games
 * through the network as the rival or the player and then call visit() to load them; tests of
 * display hand showMain or showFinished a made-up answer. The outline lists the group headers and
 * game identifiers in order, so most steps are checked by comparing it before and after a tap.
 * Local counters and flags carry over between steps within a test, which several loops count on.
 */
#include "HomeTest.h"
#include "screens/game/PantallaTutoJuegos.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <algorithm>
#include <set>

namespace kwizendor {
namespace {

struct GameList : HomeTest {
    // Puts the entry in the list of games where the opponent is to move and leaves the other lists
    // out, so the row stands alone under its header and queries for its pictures are not
    // ambiguous.
    void showOne(const Value& entry) { showMain(app, {{"listaJugadasOtro", ValueList{entry}}}); }

    // Both ends are included, so 5 to 20 gives 16 games. The names follow the identifiers: game 5
    // is against n5.
    static ValueList numbered(int first, int last) {
        ValueList games;
        for (int id = first; id <= last; ++id)
            games.push_back(game(id, fmt::format("n{}", id)));
        return games;
    }

    // One icon serves three purposes: it rejects an invitation, gives up an open game or deletes a
    // finished one, depending on where the row stands.
    const Query cancel = picture("bt_cancel.png");
    const Query next = picture("bt_flecha_derech.png");
    const Query previous = picture("bt_flecha_izda.png");
};

TEST_F(GameList, AGameOfEveryModeIsAcceptedOpenedSurrenderedAndDeleted) {
    // Kept across the modes, because the stored counter is not reset between them.
    int givenUp = 0;
    for (const Mode& mode : MODES) {
        SCOPED_TRACE(mode.invitation);
        const std::string id = invite(mode);
        // The invitation was made behind the screen's back, so the list has to be loaded again to
        // show it.
        visit();
        EXPECT_EQ(outline(), (Outline{"hueso", id}));
        EXPECT_FALSE(app.sees(picture("bt_chat_off.png")));
        confirm(containing("Marta"), text("desea_jugar_con", "Marta"));
        EXPECT_EQ(app.network().lastSent("aceptar_partida" + mode.suffix)["idPartida"], Value(id));

        app.tap(literal("Marta"));
        EXPECT_TRUE((app.*mode.isOpen)());

        // Opening the game left the list, so it is visited again before the game can be given up.
        visit();
        confirm(cancel, text("desea_terminar_la_partida"));
        EXPECT_EQ(count("terminar_partida" + mode.suffix), 1U);
        // Giving up moves the game to the finished group instead of removing it; a second use of
        // the icon, with another question, takes it away.
        EXPECT_EQ(outline(), (Outline{"rojo", id}));

        confirm(cancel, text("desea_eliminar_la_partida"));
        EXPECT_EQ(count("eliminar_partida" + mode.suffix), 1U);
        EXPECT_EQ(outline(), Outline{});
        // One more for each mode: the surrender counts and the deletion after it does not.
        EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS), ++givenUp);
    }
}

TEST_F(GameList, AnInvitationOfEveryModeIsRejectedWithoutCountingAsGivenUp) {
    for (const Mode& mode : MODES) {
        const std::string id = invite(mode);
        visit();
        // Declining the question first must leave the invitation where it was.
        app.tap(cancel);
        app.tap(text("cancelar"));
        EXPECT_EQ(outline(), (Outline{"hueso", id}));

        confirm(cancel, text("desea_terminar_la_partida"));
        // The question is the same as for a surrender, but the request is a rejection.
        EXPECT_EQ(count("rechazar_partida" + mode.suffix), 1U);
        EXPECT_EQ(outline(), Outline{});
    }
    // At most 0 instead of exactly 0, so that a counter never written passes whatever value at or
    // below zero it reads as.
    EXPECT_LE(stored(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS), 0);
}

TEST_F(GameList, AGroupGameIsRejectedOrElseAcceptedOpenedSurrenderedAndDeleted) {
    Player third = app.newPlayer("Pablo");
    // The third player accepts before the list is loaded, so the signed-in player's answer is the
    // one still awaited. Each call makes a new game, which lets the first be rejected and the
    // second accepted.
    const auto inviteBoth = [&] {
        const ValueList players{std::to_string(me.id()), std::to_string(third.id()), std::to_string(rival.id())};
        std::string id =
            rival.ask("partida_multijugador", {{"idioma", "en"}, {"jugadores", players}})["idPartida"].asText();
        third.ask("aceptar_partida", {{"idPartida", id}});
        visit();
        return id;
    };
    inviteBoth();
    confirm(cancel, text("desea_terminar_la_partida"));
    EXPECT_EQ(outline(), Outline{});

    const std::string id = inviteBoth();
    // The row answers to the other opponent's name, but the question names Marta, who sent the
    // invitation.
    confirm(literal("Pablo"), text("desea_jugar_con", "Marta"));
    EXPECT_EQ(outline(), (Outline{"verde", id}));
    app.tap(literal("Pablo"));
    EXPECT_TRUE(app.showing<PantallaTablero>());

    visit();
    confirm(cancel, text("desea_terminar_la_partida"));
    EXPECT_EQ(outline(), (Outline{"rojo", id}));
    confirm(cancel, text("desea_eliminar_la_partida"));
    EXPECT_EQ(outline(), Outline{});
}

TEST_F(GameList, ARandomGameOfEveryModeIsWithdrawnWhileItWaitsOrElseOpensOnceJoined) {
    for (const Mode& mode : MODES) {
        SCOPED_TRACE(mode.random);
        // The first player to ask is left waiting, and a second who asks for the same mode joins
        // that game.
        const auto seek = [&](Player& player) { return player.ask(mode.random, {{"idioma", "en"}})["idPartida"]; };
        seek(me);
        visit();
        confirm(cancel, text("desea_terminar_la_partida"));
        // The withdrawn game must be gone altogether; it never started, so it is not listed as
        // finished either.
        EXPECT_EQ(outline(), Outline{});

        const Value id = seek(me);
        seek(rival);
        visit();
        app.tap(literal("Marta"));
        EXPECT_TRUE((app.*mode.isOpen)());
        // Ends and clears the game so that the next mode starts from an empty list, as its own
        // check for an empty outline requires.
        me.ask("terminar_partida" + mode.suffix, {{"idPartida", id}});
        me.ask("eliminar_partidas_terminadas");
    }
}

TEST_F(GameList, TheListedGamesCountTowardsTheLimitAgainstOneOpponent) {
    // The rival has to be a friend to be offered under the friends option.
    me.ask("nuevo_amigo", {{"idNuevoAmigo", rival.id()}});
    visit();
    // Three attempts create a game each and the fourth meets the limit, hence three requests and a
    // message. Each attempt starts again from the main screen, whose list now includes the games
    // made so far.
    for (int attempt = 0; attempt < 4; ++attempt)
        for (const Query& step : {text("nueva_partida"), picture("bt_amigos_off.png"), literal("Marta"), text("jugar")})
            app.tap(step);
    EXPECT_TRUE(app.sees(text("partidas_mismo", "Marta")));
    EXPECT_EQ(count("partida_usuario"), 3U);
}

TEST_F(GameList, AGameThatWaitsForTheOpponentDoesNotOpen) {
    me.ask("partida_usuario", {{"idJugador2", rival.id()}, {"idioma", "en"}});
    visit();
    app.tap(literal("Waiting for Marta"));
    // The button for a new game belongs to the main screen, so seeing it shows that the tap led
    // nowhere.
    EXPECT_TRUE(app.sees(text("nueva_partida")));
    EXPECT_EQ(app.host().sent("quitarNotificacionesPartida").size(), 1U);
}

TEST_F(GameList, TheFirstGameOfEachModeOpensItsTutorial) {
    for (const Mode& mode : MODES) {
        const std::string id = startGame(mode);
        // Cleared before the visit, so that the tap finds the mode unseen and opens the tutorial
        // in place of the game. The flag is set again afterwards.
        BDLocal::setFalseForKey(mode.tutorialSeen);
        visit();
        app.tap(literal("Marta"));
        EXPECT_TRUE(app.showing<PantallaTutoJuegos>()) << mode.invitation;
        BDLocal::setTrueForKey(mode.tutorialSeen);
        me.ask("terminar_partida" + mode.suffix, {{"idPartida", id}});
    }
}

TEST_F(GameList, TheEighthSurrenderOfADayIsWarnedOfAndALostAnswerStillReloads) {
    const std::string id = startGame();
    // The count of surrenders goes with a date. With today's date and 7 already stored, the next
    // one is the eighth.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, Utilidades::fechaDeHoy());
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, 7);
    // The request is carried out and its answer is lost. It must not be sent a second time, and
    // the reloaded list shows that the surrender took effect.
    app.network().loseAnswer("terminar_partida");
    visit();
    confirm(cancel, text("aviso_cancelar_demasiado"));
    EXPECT_EQ(count("terminar_partida"), 1U);
    EXPECT_EQ(outline(), (Outline{"rojo", id}));
}

TEST_F(GameList, EachQuestionShowsItsPicture) {
    // One row for each question: the list to put the game in, what to tap, and the question and
    // picture expected. The changes are empty unless a case needs more, as the invitation does to
    // be one that the player can accept.
    struct Case {
        const char* list;
        Query control;
        Query question;
        const char* picture;
        ValueMap changes = {};
    };
    const Case cases[] = {
        {"listaJugadasPendientes",
         containing("Jo"),
         text("desea_jugar_con", "Jo"),
         "alerta_nueva_partida.png",
         {{"tipoPendiente", "2"}}},
        {"listaJugadasPendientes", cancel, text("desea_terminar_la_partida"), "alerta_borrar_partida.png"},
        {"listaJugadasMias", cancel, text("desea_terminar_la_partida"), "alerta_borrar_partida.png"},
        {"listaJugadasTerminadas", cancel, text("desea_eliminar_la_partida"), "alerta_borrar_partida.png"},
        {"listaJugadasTerminadas", picture("ico_eliminar_todas_partidas.png"),
         text("desea_eliminar_todas_partidas_terminadas"), "alerta_borrar_partida.png"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.question.description);
        // A single game in a single list, so that the cancel icon can mean no other row.
        showMain(app, {{each.list, ValueList{game(1, "Jo", each.changes)}}});
        app.tap(each.control);
        EXPECT_TRUE(app.sees(each.question)) << app.describe();
        EXPECT_TRUE(app.sees(picture(each.picture))) << app.describe();
    }
    // Past seven surrenders in a day the question is a warning.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, Utilidades::fechaDeHoy());
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, 7);
    showMain(app, {{"listaJugadasMias", ValueList{game(1, "Jo")}}});
    app.tap(cancel);
    EXPECT_TRUE(app.sees(text("aviso_cancelar_demasiado")));
    EXPECT_TRUE(app.sees(picture("caution_ico.png")));
}

TEST_F(GameList, DeletingAllFinishedGamesSparesTheOthers) {
    finishGame(MODES[0], me);
    finishGame(MODES[2], rival);
    const std::string pending = invite();
    visit();
    confirm(picture("ico_eliminar_todas_partidas.png"), text("desea_eliminar_todas_partidas_terminadas"));
    // No identifier goes with the request, as it concerns every finished game. The invitation must
    // outlast it.
    EXPECT_TRUE(app.network().lastSent("eliminar_partidas_terminadas")["idPartida"].isNull());
    EXPECT_EQ(outline(), (Outline{"hueso", pending}));
}

TEST_F(GameList, FortyFiveGamesPageForwardAndBack) {
    // Mixes the first three modes, 15 games of each. At 20 to a page, 45 games fill two pages and
    // leave 5 for the third.
    for (int games = 0; games < 45; ++games)
        startGame(MODES[games % 3]);
    visit();

    std::vector<Outline> pages;
    std::set<std::string> seen;
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            app.tap(next);
        pages.push_back(outline());
        seen.insert(pages.back().begin(), pages.back().end());
        EXPECT_EQ(app.findAll(literal("Marta")).size(), page < 2 ? 20U : 5U);
        EXPECT_EQ(app.sees(previous), page > 0);
        EXPECT_EQ(app.sees(next), page < 2);
    }
    // The set also holds header names, which convert to 0 and are not counted. Since a set keeps
    // one of each, 45 numbers mean that no game is missing from the pages and none takes another's
    // place.
    EXPECT_EQ(std::ranges::count_if(seen, Utilidades::aEntero), 45);

    // Each arrow comes with the index of the page it must lead to. Pages seen before have to look
    // the same when reached again from either side.
    const std::pair<Query, int> steps[] = {{previous, 1}, {next, 2}, {previous, 1}, {previous, 0}, {next, 1}};
    for (const auto& [arrow, page] : steps) {
        app.tap(arrow);
        EXPECT_EQ(outline(), pages[page]);
    }
    // The games tab starts over at the first page, whichever page was open.
    app.tap(text("partidas"));
    EXPECT_EQ(outline(), pages[0]);
    app.tap(text("torneos"));
    EXPECT_FALSE(app.sees(next));
}

TEST_F(GameList, TheTwentyFirstGameStartsAPageWithItsOwnHeaderAndCounters) {
    // 2 + 1 + 1 + 16 = 20 games, exactly one page. With a header for each of the four groups that
    // makes 24 rows and no arrow.
    ValueMap lists{{"listaJugadasMias", numbered(1, 2)},
                   {"listaJugadasPendientes", ValueList{groupGame(3, {"Jo", "Peggy"})}},
                   {"listaJugadasOtro", numbered(4, 4)},
                   {"listaJugadasTerminadas", numbered(5, 20)}};
    showMain(app, lists);
    EXPECT_EQ(rows().size(), 24U);
    EXPECT_FALSE(app.sees(next));
    EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO), 2);
    // Both opponents of the group game are recorded, and finished games are left out, since they
    // do not count towards the limit against one opponent.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS), "#n1#n2#Jo#Peggy#n4");

    // One game more, the 21st, opens a second page with nothing but itself and its header.
    lists["listaJugadasTerminadas"] = numbered(5, 21);
    showMain(app, lists);
    app.tap(next);
    EXPECT_EQ(outline(), (Outline{"rojo", "21"}));
    const std::vector<std::string>& log = app.logLines();
    const auto desde = std::ranges::find(log, "desdeMias 2");
    ASSERT_NE(desde, log.end()) << "the log tells where the page starts in each list";
    // The page starts where the first one stopped in each list: 2, 1, 1 and 16 add up to the 20
    // already shown. The four lines must follow one another in the log.
    EXPECT_EQ(std::vector(desde, desde + 4),
              (std::vector<std::string>{"desdeMias 2", "desdePendientes 1", "desdeOtros 1", "desdeTerminadas 16"}));
    // The counters describe the page on display: the second holds a finished game alone, so no
    // turn is waiting and no name is recorded.
    EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO), 0);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS), "");
}

TEST_F(GameList, TheReminderGoesByTheLastGameThatWaitsForThePlayer) {
    // In this game the opponent is to move, so there is nothing to remind the player of.
    showOne(game(1, "Jo"));
    EXPECT_TRUE(app.host().sent("notificacionLocal").empty());

    // The delay is 162000 less the seconds left in the last game. 1 day, 2 hours and 3 minutes are
    // 86400 + 7200 + 180 = 93780; a second day makes 180180, and the result turns negative. Two
    // thousand million days exceed an int by far, and the result must stop at its lowest value
    // instead of wrapping round.
    const std::pair<int, int> cases[] = {
        {1, 162000 - 93780}, {2, 162000 - 180180}, {2'000'000'000, std::numeric_limits<int>::min()}};
    for (const auto& [days, seconds] : cases) {
        const Value last = game(2, "Jo", {{"dias", days}, {"horas", 2}, {"minutos", 3}});
        // The game that decides comes second and has a time of its own, so going by the first
        // would give another number.
        showMain(app, {{"listaJugadasMias", ValueList{game(1, "Jo"), last}}});
        EXPECT_EQ(app.host().sent("notificacionLocal").back()["tiempo"], Value(seconds));
    }
}

TEST_F(GameList, AScoreCountsCellsOrTheRoundsThatThePlayerMayKnow) {
    // The points stay the same in each case; the round and the turn alone decide how many of them
    // are counted.
    const auto duel = [](int round, int myTurn) {
        return ValueMap{{"modoJuego", "3"},
                        {"ronda", round},
                        {"tuturno", myTurn},
                        {"puntos1", ValueList{"1", "2", "4"}},
                        {"puntos2", ValueList{"5", "3", "2"}}};
    };
    const int id = me.id();
    // The board gives 3 cells to the player and 2 to player 77. In round 3, with the opponent to
    // move, the player's 1 + 2 + 4 = 7 stands against 5 + 3 = 8, so the opponent's third round
    // stays hidden. With the player still to move, her own third is left out too: 1 + 2 = 3. Past
    // the last round everything counts: 7 and 10.
    const std::pair<ValueMap, const char*> cases[] = {
        {{{"modoJuego", "2"}, {"casillas3R", cells({id, 0, 77, id, 0, 0, 77, id, 0})}}, "3 - 2"},
        {duel(3, 0), "7 - 8"},
        {duel(3, 1), "3 - 8"},
        {duel(5, 1), "7 - 10"},
    };
    for (const auto& [members, score] : cases) {
        showOne(game(1, "Jo", members));
        EXPECT_TRUE(app.sees(literal(score))) << app.describe();
    }
}

TEST_F(GameList, ABoardRowShowsEachPlayersPetalsAndWhoIsToMove) {
    // The colours must not cross over: the brown petal is the opponent's, so no brown flower may
    // appear on the player's side. The code "lt" gets the "es" flag.
    showOne(game(1, "Jo", {{"estrellitas", stars({2, 6})}, {"estrellitas_otro", stars({4})}, {"idioma", "lt"}}));
    for (const char* shown : {"flor_rosa.png", "flor_naranja.png", "oponente_marron.png", "bandera_es_p.png"})
        EXPECT_TRUE(app.sees(picture(shown))) << shown;
    EXPECT_FALSE(app.sees(picture("flor_marron.png")));

    showOne(groupGame(1, {"Jo", "Peggy", "Li"}, {{"tieneTurno", "102"}}));
    const auto name = [this](const char* player) -> Label& { return static_cast<Label&>(app.find(literal(player))); };
    EXPECT_TRUE(app.sees(picture("sec_reja_3_jug.png")));
    // On the main screen the first opponent stands highest, the reverse of the finished list,
    // where the first stands lowest.
    EXPECT_GT(name("Jo").position().y, name("Li").position().y);
    // 102 is Peggy, the second opponent. The one to move is marked by an icon at the height of the
    // name and by a colour other than black.
    EXPECT_EQ(name("Peggy").position().y, app.find(picture("oponente_rosa.png")).position().y);
    EXPECT_EQ(name("Jo").style().color, engine::BLACK);
    EXPECT_NE(name("Peggy").style().color, engine::BLACK);
}

TEST_F(GameList, EachTextAndPictureOfARowStandsWhereTheRowPutsIt) {
    using engine::BLACK;
    const auto time = [](int days) { return literal(Utilidades::ponerFecha(days, 23, 0)); };
    // Takes the place in design units but the box in pixels, which is how the two are given
    // throughout this test.
    const auto label = [](Punto at, int size, Caja pixels, engine::Color colour = BLACK) -> Placement {
        return {.at = at, .size = size, .colour = colour, .box = Caja::enPixeles(pixels.ancho, pixels.alto)};
    };
    const ValueList games{game(1, "Ann"), groupGame(2, {"Jo", "Peggy"}, {{"tieneTurno", "102"}, {"dias", 1}})};

    // A name's box starts where the row's width centred on its place would, and ends 28 pixels short of the cancel
    // icon's centre.
    showMain(app, {{"listaJugadasOtro", games}});
    // Ann's centre, 293.17 times 1.5, is about 439.75 pixels; half of 429.5 to either side gives
    // 225 to 654.5. The cancel icon's centre is at 455 times 1.5, or 682.5, and 28 less is again
    // 654.5. Jo's narrower box ends at the same point.
    expectPlaced(app, {
                          {literal("Ann"), label({293.17F, 65}, 26, {429.5F, 80})},
                          {time(2), label({355, 22}, 18, {300, 60})},
                          {time(1), label({245, 102}, 18, {300, 60})},
                          {literal("Jo"), label({345.67F, 66}, 26, {272, 50})},
                          {literal("Peggy"), label({345.67F, 33}, 26, {272, 50}, {200, 88, 0})},
                      });
    // A row of several opponents places its icons from its top, in design pixels.
    const auto fromTheTop = [this](float pixels) {
        // The taller row is measured from its top edge, so the distance is taken from the row's
        // height before being brought back to design units.
        return (app.find(picture("sec_reja_2_jug.png")).size().height - pixels) / escalaY;
    };
    expectPicturesAmong(app, {{"bt_cancel.png", {455, 75}},
                              {"bt_chat_off.png", {455, 28}},
                              {"bandera_en_p.png", {125, 75}},
                              {"flor_vacia.png", {55, 55}},
                              {"oponente_vacio.png", {180, 33}},
                              {"bt_cancel.png", {455, fromTheTop(36)}},
                              {"bt_chat_off.png", {455, fromTheTop(100)}},
                              {"bandera_en_p.png", {125, 109}},
                              {"flor_vacia.png", {55, 70}},
                              {"oponente_vacio.png", {180, 66}}});

    // Over more than one page the list makes room for the arrows.
    const auto list = [this]() -> const engine::Node& { return *app.find(literal("Ann")).parent()->parent(); };
    EXPECT_EQ(list().size(), engine::Size(Caja{480, 500}));
    // 20 + 1 games are one too many for a page, which brings up the arrow and takes 95 design
    // units from the list's height.
    showMain(app, {{"listaJugadasOtro", numbered(1, 20)}, {"listaJugadasMias", ValueList{game(30, "Ann")}}});
    EXPECT_EQ(list().size(), engine::Size(Caja{480, 405}));
    EXPECT_EQ(list().position(), (engine::Vec2{0, 200}));
    expectPicturesAmong(app, {{"bt_flecha_derech.png", {310, 90}, {1, 1}, 10}});
    app.tap(next);
    expectPicturesAmong(app, {{"bt_flecha_izda.png", {170, 90}, {1, 1}, 10}});
    showMain(app, {{"listaJugadasTerminadas", ValueList{game(1, "Ann")}}});
    expectPicturesAmong(app, {{"ico_eliminar_todas_partidas.png", {453, 24}}});
    expectPlaced(
        app,
        {{text("terminadas"),
          {.at = {240, 20}, .size = 26, .box = Caja::enPixeles(400 * escalaX, 50), .align = engine::HAlign::Centre}}});

    // The same two games on the other screen, where texts are larger, boxes differ and there is no
    // chat icon.
    showFinished(app, games);
    expectPlaced(app, {
                          {literal("Ann"), label({290.67F, 65}, 28, {392, 80})},
                          {time(2), label({355, 20}, 22, {200, 40})},
                          {time(1), label({260, 102}, 22, {200, 40})},
                          {literal("Jo"), label({355, 31}, 28, {300, 80})},
                          {literal("Peggy"), label({355, 62}, 28, {300, 80})},
                      });
    // A finished row of several opponents keeps its cancel icon inside the row, as the main screen's does.
    expectPicturesAmong(app, {{"bt_cancel.png", {440, 75}},
                              {"bandera_en_p.png", {130, 75}},
                              {"oponente_vacio.png", {180, 33}},
                              {"bt_cancel.png", {440, fromTheTop(36)}},
                              {"bandera_en_p.png", {130, 109}},
                              {"oponente_vacio.png", {180, 66}}});
    EXPECT_FALSE(app.sees(picture("bt_chat_off.png")));
}

TEST_F(GameList, TheWidestNameShrinksShortOfTheCancelIcon) {
    // Thirteen of the widest letter, so that a name which fits at this length fits with any other
    // letters.
    const std::string widest(13, 'W');
    const auto check = [&](const char* screen) {
        SCOPED_TRACE(screen);
        const auto& name = static_cast<const Label&>(app.find(literal(widest)));
        EXPECT_FALSE(name.isCutOff());
        // The icon's red disc is 48 pixels wide within its picture of 64.
        const float disc = app.find(picture("bt_cancel.png")).bounds().centre().x - 24;
        // Compares the drawn glyphs and not the label's box, since the box says nothing about
        // whether the text has shrunk to fit.
        EXPECT_LT(name.inkBounds().right(), disc);
    };
    // Three kinds of row, each with its own box for the name: one opponent, several opponents, and
    // a finished game.
    showOne(game(1, widest));
    check("main");
    showOne(groupGame(1, {widest, "Jo"}));
    check("main, of several");
    showFinished(app, {game(1, widest)});
    check("finished");
}

TEST_F(GameList, MalformedEntriesAreShownAsFarAsTheyGoAndLeaveTheScreenUsable) {
    // A text in place of a game, a game without members, an unknown mode, a duel without points,
    // and seven names with no opponent identifiers. The player's own list is not even a list.
    const ValueList entries{
        "junk", ValueMap{}, game(1, "Odd", {{"modoJuego", "9"}, {"tipoPendiente", "7"}}),
        game(2, "Jo", {{"modoJuego", "3"}, {"ronda", 4}}),
        groupGame(3, {"a", "b", "c", "d", "e", "f", "g"}, {{"contrarios", ValueList{}}, {"estrellitas_multi", 4}})};
    showMain(app, {{"listaJugadasMias", "none"}, {"listaJugadasOtro", entries}});
    // Five entries give four rows: the text is dropped, and the empty game is kept with -1 for its
    // missing identifier. The duel without points reads 0 - 0.
    EXPECT_EQ(outline(), (Outline{"naranja", "-1", "1", "2", "3"}));
    EXPECT_TRUE(app.sees(literal("0 - 0")));

    // Tapping the broken rows must do no harm: the tab pressed afterwards still sends its request
    // and changes the list.
    app.tap(picture("sec_reja.png"));
    app.tap(literal("Odd"));
    app.tap(text("torneos"));
    EXPECT_EQ(app.network().lastSent("datos_principal")["tipoLista"], Value(2));
    EXPECT_EQ(outline(), Outline{});
}

TEST_F(GameList, EveryRowShowsItsTimeEvenWhenItsGameIsOver) {
    const ValueMap nothingLeft{{"estado", "2"}, {"dias", 0}, {"horas", 0}, {"minutos", 0}};
    // The same exhausted time on three screens: the main list, the finished games and the
    // tournaments. Each must show the text for less than a minute instead of an empty place.
    const std::function<void()> shows[] = {
        [&] {
            showMain(app, {{"listaJugadasTerminadas", ValueList{game(1, "Jo", nothingLeft)}}});
        },
        [&] { showFinished(app, {game(1, "Jo", nothingLeft)}); },
        [&] {
            showTournaments(app, {{"torneosTerminados", ValueList{tournament(6, "f", nothingLeft)}}});
        },
    };
    for (const auto& show : shows) {
        show();
        EXPECT_TRUE(app.sees(text("menos_de_un_minuto"))) << app.describe();
    }
}

TEST_F(GameList, TheChatIconOpensTheChatOfItsKindOfGame) {
    showOne(game(7, "Jo", {{"chat", 1}}));
    app.tap(picture("bt_chat_on.png"));
    // With one opponent the chat is asked for by the opponent, here 1007 for game 7. A group's
    // chat is asked for by the game itself.
    EXPECT_EQ(app.network().lastSent("mostrar_chat_nuevo")["idAmigo"].asInt(), 1007);

    // Forgets the first chat's request, so that the count of zero below speaks of the group game
    // alone.
    app.network().clearRecord();
    showOne(groupGame(7, {"Jo", "Peggy"}));
    app.tap(picture("bt_chat_off.png"));
    EXPECT_EQ(app.network().lastSent("mostrar_chat_multi")["idPartida"].asInt(), 7);
    EXPECT_EQ(count("mostrar_chat_nuevo"), 0U);

    // With chats hidden in the settings, the row must leave its icon out.
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
    showOne(game(7, "Jo"));
    EXPECT_FALSE(app.sees(picture("bt_chat_off.png")));
}

TEST_F(GameList, AGroupsChatIsLitUntilItsLatestMessageHasBeenOpened) {
    const Query lit = picture("bt_chat_on.png");
    // Builds the same game each time and varies nothing but the time of its latest message.
    const auto showWithMessageAt = [this](const char* time) {
        showOne(groupGame(7, {"Jo", "Peggy"}, {{"fechaUltimoChat", time}}));
    };
    showWithMessageAt("5000000000");
    // Opening the chat is what marks the message as seen. The same time then leaves the icon dark,
    // and a time greater by one lights it again. Both values are beyond 32 bits, so the time must
    // be kept at full width.
    app.tap(lit);
    showWithMessageAt("5000000000");
    EXPECT_FALSE(app.sees(lit));
    showWithMessageAt("5000000001");
    EXPECT_TRUE(app.sees(lit));
}

} // namespace
} // namespace kwizendor
