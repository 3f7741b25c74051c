/*
 * Drives the main screen as a player would and checks what it draws, what it asks of the server
 * and what it tells the platform. The tests prepare local storage or script the network, open the
 * screen, then compare request counts, visible nodes and stored values. A recurring subject is the
 * order of loading: a stored game result is posted first and the lists are asked for after it,
 * with up to 21 posts when the connection keeps failing. Counts run from the last clearing of the
 * record, so the place of that call matters.
 */
#include "HomeTest.h"
#include "engine/Capture.h"
#include "screens/game/PantallaComodines.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "screens/settings/PantallaMenu.h"
#include "screens/start/PantallaEntrada.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

struct MainScreen : HomeTest {
    // Looked up anew at each call, because visit() replaces the scene and a reference kept from
    // before would belong to the old one.
    PantallaPrincipal& screen() const { return *app.screen<PantallaPrincipal>(); }

    /// Stores a request as a game screen does with a result that it could not deliver.
    std::string storeResult(const std::string& game) {
        auto request = nuevaPeticion<Partidas>(STORED);
        BDLocal::setStringForKey(BDLocal::HAY_PETICION, request.set("idPartida", game).serialize());
        // Requests made while the game was set up must not enter the counts that the tests compare
        // afterwards.
        app.network().clearRecord();
        return storedResult();
    }
    static std::string storedResult() { return BDLocal::getStringForKey(BDLocal::HAY_PETICION); }

    static constexpr const char* STORED = "terminar_partida";
    static constexpr const char* LISTS = "datos_principal";
};

TEST_F(MainScreen, EachButtonLeadsToItsScreen) {
    const std::tuple<const char*, Query, bool (TestApp::*)() const> buttons[] = {
        {"partidas", picture("bt_menu.png"), &TestApp::showing<PantallaMenu>},
        {"partidas", picture("power_01_marcado.png"), &TestApp::showing<PantallaComodines>},
        {"partidas", text("nueva_partida"), &TestApp::showing<PantallaNuevaPartida>},
        {"torneos", text("nuevo_torneo"), &TestApp::showing<PantallaNuevaPartidaTorneo>},
        {"torneos", text("unirse_torneo"), &TestApp::showing<PantallaNuevaPartidaTorneo>},
    };
    for (const auto& [tab, button, isOpen] : buttons) {
        // The previous pass ended on another screen, and the tab is tapped explicitly because the
        // screen remembers the last one used.
        visit();
        app.tap(text(tab));
        app.tap(button);
        EXPECT_TRUE((app.*isOpen)()) << button.description;
    }
    // The loop ended with unirse_torneo, so the screen that it opened is the one examined here.
    EXPECT_FALSE(app.sees(field())) << "joining a tournament asks for no name";
}

TEST_F(MainScreen, EachTabTitleCaptionAndPictureStandsWhereTheLayoutPutsIt) {
    const Placement title{.at = {0, 695}, .size = 22};
    // Both titles share height and size and differ in x alone, so the shared placement is copied
    // and one coordinate replaced.
    const auto tab = [&title](float x) {
        Placement placement = title;
        placement.at.x = x;
        return placement;
    };
    const std::vector<Pictured> frame{
        {"cabecera.jpg", {240, 764}}, {"bt_menu.png", {40, 764}}, {"power_01_marcado.png", {430, 760}, {0.8F, 0.8F}}};
    const engine::Vec2 narrow{0.8F, 0.9F};
    struct Case {
        const char* tab;
        std::vector<Pictured> pictures;
    };
    const Case cases[] = {
        {"partidas", {{"menu_partidas.png", {240, 655}}, {"bt_nueva_partida.png", {240, 630}}}},
        {"torneos",
         {{"menu_torneos.png", {240, 655}},
          {"fondo_torneo_principal.jpg", {240, 280}},
          {"bt_nueva_partida.png", {120, 630}, narrow},
          {"bt_nueva_partida.png", {360, 630}, narrow}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        visit();
        app.tap(text(each.tab));
        expectPlaced(app, {{text("partidas"), tab(135)}, {text("torneos"), tab(380)}});
        std::vector<Pictured> pictures = frame;
        pictures.insert(pictures.end(), each.pictures.begin(), each.pictures.end());
        expectPicturesAmong(app, pictures);
    }
    // The loop leaves the tournaments tab open, so its captions are read before switching back.
    // Both are expected at the same point although their buttons stand at x 120 and 360, since the
    // position is relative to the button.
    for (const char* key : {"nuevo_torneo", "unirse_torneo"})
        EXPECT_EQ(app.find(text(key)).position(), engine::Vec2(Punto{123, 27})) << key;
    app.tap(text("partidas"));
    EXPECT_EQ(app.find(text("nueva_partida")).position(), engine::Vec2(Punto{123, 27}));
    EXPECT_EQ(placementOf(app.find(text("nueva_partida"))).size, 24);
}

TEST_F(MainScreen, StandsOnItsHeaderAloneAndTheFinishedGamesHaveNoFooter) {
    for (const bool light : {false, true}) {
        BDLocal::setBoolForKey(BDLocal::BD_LOCAL_TABLERO_CLARO, light);
        visit();
        EXPECT_TRUE(app.sees(picture(conTema("cabecera.jpg"))));
        EXPECT_FALSE(app.sees(picture(conTema("fondo.jpg"))));
        // What shows through is the theme's ground, never the window's black.
        const engine::Color ground = engine::Capture().colorAt({5, 300});
        // The channels are summed and held against 384, so a mean above 128 counts as light; the
        // result must agree with the theme that was set.
        EXPECT_EQ(ground.red + ground.green + ground.blue > 3 * 128, light);
        EXPECT_NE(ground, engine::BLACK);
        EXPECT_FALSE(app.sees(picture(conTema("pie.png"))));
        showFinished(app, {game(1, "Jo")});
        EXPECT_FALSE(app.sees(picture(conTema("pie.png"))));
    }
}

TEST_F(MainScreen, TheTournamentsBackgroundLeavesTheListsGroundBare) {
    // The rows scroll over the whole of it, so anything drawn there would show between and below them.
    for (const bool light : {false, true}) {
        BDLocal::setBoolForKey(BDLocal::BD_LOCAL_TABLERO_CLARO, light);
        visit();
        app.tap(text("torneos"));
        ASSERT_TRUE(app.sees(picture("fondo_torneo_principal.jpg")));
        // One capture serves the whole grid: 60 columns (x from 5 to 477) by 65 rows (y from 40 to
        // 552), 3900 samples. The assertion inside stops at the first that differs, which keeps a
        // failure readable.
        const engine::Capture capture;
        const engine::Color ground = capture.colorAt({5, 300});
        for (float y = 40; y < 560; y += 8)
            for (float x = 5; x < 480; x += 8)
                ASSERT_EQ(capture.colorAt({x, y}), ground) << "light " << light << " at " << x << ", " << y;
    }
}

TEST_F(MainScreen, ATabReloadsAtEveryTapAndIsRememberedAfterARestart) {
    // Before a tab has been tapped the request carries -1 as its list type; the tournaments tab
    // sends 2.
    EXPECT_EQ(app.network().lastSent(LISTS)["tipoLista"], Value(-1));
    EXPECT_TRUE(app.sees(text("nueva_partida")));
    EXPECT_FALSE(app.sees(text("nuevo_torneo")));

    app.tap(text("torneos"));
    app.tap(text("torneos"));
    // One load came with signing in and one with each of the two taps, so tapping the tab that is
    // already open still reloads it.
    EXPECT_EQ(count(LISTS), 3U);
    EXPECT_EQ(app.network().lastSent(LISTS)["tipoLista"], Value(2));

    app.restart();
    app.waitFor(text("nuevo_torneo"));
    EXPECT_FALSE(app.sees(text("nueva_partida")));
}

TEST_F(MainScreen, NewGamesAreRefusedWithThreeTurnsToPlayOrTenGamesGivenUpToday) {
    const auto refusalWith = [this](std::size_t turns, int givenUp, const char* refusal) {
        // The number of games given up is kept together with a date, so today's is written for the
        // number to count.
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, Utilidades::fechaDeHoy());
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, givenUp);
        // Repeats one game as many times as there should be turns to play; the number of rows
        // matters here, not their identifiers.
        showMain(app, {{"listaJugadasMias", ValueList(turns, game(1, "Jo"))}});
        app.tap(text("nueva_partida"));
        return app.showing<PantallaPrincipal>() && app.sees(text(refusal)) && app.sees(picture("caution_ico.png"));
    };
    EXPECT_TRUE(refusalWith(3, 9, "quedan_por_jugar"));
    // Both limits are reached in this case, and the message about games given up is the one that
    // shows.
    EXPECT_TRUE(refusalWith(3, 10, "cancelar_demasiado"));
    EXPECT_FALSE(refusalWith(2, 9, "quedan_por_jugar"));
    // With 2 turns and 9 games given up the tap went through, which is also why the helper
    // returned false: the main screen is no longer showing.
    EXPECT_TRUE(app.showing<PantallaNuevaPartida>());
}

TEST_F(MainScreen, TheBackKeyClosesAPopupWaitsForALoadAndOnlyThenEndsTheGame) {
    // Holding the network keeps the load that the tap starts unfinished, so that the first press
    // of the back key falls in the middle of it.
    app.network().setHeld(true);
    app.tap(text("partidas"));
    app.pressBack();
    app.network().setHeld(false);
    app.settle();
    screen().mostrarAlerta("atencion");
    app.pressBack();
    // Covers both presses so far: the one made during the load and the one that closed the alert.
    EXPECT_FALSE(engine::stage().hasQuit());

    app.pressBack();
    EXPECT_TRUE(engine::stage().hasQuit());
}

TEST_F(MainScreen, AStoredResultIsDeliveredBeforeTheListsAreLoaded) {
    const std::string id = startGame();
    storeResult(id);
    // Twenty posts are lost and the 21st gets through, the last one that the screen makes before
    // it gives up.
    app.network().drop(STORED, 20);
    visit();
    EXPECT_EQ(count(STORED), 21U);
    // The lists are asked for once, after the delivery: the 20 lost posts caused no load of their
    // own.
    EXPECT_EQ(count(LISTS), 1U);
    EXPECT_EQ(storedResult(), "");
    EXPECT_EQ(outline(), (Outline{"rojo", id}));
}

TEST_F(MainScreen, AStoredResultSurvivesBeingOfflineAndCannotBePostedTwiceAtOnce) {
    const std::string result = storeResult(startGame());
    // Kept as a point and not as a query, so that the same spot can be touched while the scene is
    // changing and after the popup has closed.
    const engine::Vec2 tab = app.find(text("partidas")).bounds().centre();
    app.network().drop(TestNetwork::ANY);
    // Changes the scene directly so that the ten touches below fall in the frames while the result
    // is still being posted.
    cambiarEscena(PantallaPrincipal::createScene(false));
    for (int frame = 0; frame < 10; ++frame)
        app.touch(tab);
    app.settle();
    // One run of 21 posts in spite of ten touches on the tab: a touch during the delivery starts
    // no second run.
    EXPECT_EQ(count(STORED), 21U);
    // The lists wait for the result, so a delivery that fails for want of a connection leaves them
    // unasked.
    EXPECT_EQ(count(LISTS), 0U);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    EXPECT_EQ(storedResult(), result);

    app.network().clearRules();
    app.tap(text("aceptar"));
    // The same tab serves as the retry: its load first posts the result that is still stored and
    // then fetches the lists.
    app.tap(tab);
    EXPECT_EQ(storedResult(), "");
    EXPECT_TRUE(app.sees(text("terminadas")));
}

TEST_F(MainScreen, AResendPostsTheResultStoredByThenAndTheListsResendLetANewResultGoFirst) {
    const std::string game = startGame();
    storeResult(game);
    auto newer = nuevaPeticion<Partidas>(STORED);
    // The extra key tells the newer request from the older one, since both are about the same
    // game.
    const std::string newerText = newer.set("idPartida", game).set("nueva", 1).serialize();
    const auto storeNewer = [&](auto&, auto&) {
        BDLocal::setStringForKey(BDLocal::HAY_PETICION, newerText);
        return std::string();
    };
    // Starts as true so that the check below also fails if the second script never runs.
    bool overlayAtResend = true;
    // Each script serves one post, in the order given: the first stores a newer result and gives
    // an answer that counts as a failure, the second notes the overlay and lets the server answer.
    app.network().script(STORED, storeNewer, 1);
    app.network().script(
        STORED,
        [&](const std::string& body, const TestNetwork::Server& server) {
            overlayAtResend = screen().hayCargando;
            return server(body);
        },
        1);
    visit();
    ASSERT_EQ(count(STORED), 2U);
    // The resend carries the newer text, so it was read from storage again and not repeated from
    // the first post.
    EXPECT_EQ(app.network().lastSent(STORED)["nueva"], 1);
    EXPECT_FALSE(overlayAtResend);
    EXPECT_EQ(storedResult(), "");

    app.network().clearRules();
    app.network().script(
        LISTS,
        [&](auto&, auto&) {
            BDLocal::setStringForKey(BDLocal::HAY_PETICION, newerText);
            return std::string();
        },
        1);
    app.network().clearRecord();
    visit();
    const auto sent = app.network().sent();
    // The expected order is the failed load, the newly stored result, then the lists again; other
    // requests may follow.
    ASSERT_GE(sent.size(), 3U);
    EXPECT_EQ(sent[1]["accion"], STORED) << "the resend of the lists goes after the result stored meanwhile";
    EXPECT_EQ(sent[2]["accion"], LISTS);
    EXPECT_EQ(storedResult(), "");
}

TEST_F(MainScreen, AResultThatIsNoLongerStoredWhenItsPostFailsIsNotPostedAgain) {
    storeResult(startGame());
    app.network().script(
        STORED,
        [](auto&, auto&) {
            // The game screen that wrote it has since delivered it itself.
            BDLocal::setStringForKey(BDLocal::HAY_PETICION, "");
            return std::string();
        },
        1);
    visit();
    // One post and not 21: a failed post is repeated while its result is still stored, and here it
    // was gone by then.
    EXPECT_EQ(count(STORED), 1U);
    EXPECT_EQ(count(LISTS), 1U);
    EXPECT_FALSE(screen().hayCargando || screen().hayPopup);
    EXPECT_TRUE(app.sees(literal("Marta")));
}

TEST_F(MainScreen, AStoredResultIsDroppedWhenItsAnswerIsARefusalOrUnreadable) {
    // Each answer is paired with the posts that it should cost: a readable refusal is final after
    // one, while a page that cannot be parsed is treated as a failure and goes through all 21.
    const std::pair<std::string, std::size_t> answers[] = {{R"({"correcto":"false","mensaje":"no"})", 1},
                                                           {"<html>", 21}};
    for (const auto& [body, posts] : answers) {
        app.network().clearRules();
        // The body is copied into the script, which carries no limit and so answers each of the
        // posts in this pass.
        app.network().script(STORED, [answer = body](auto&, auto&) { return answer; });
        storeResult("1");
        visit();
        EXPECT_EQ(count(STORED), posts);
        EXPECT_EQ(storedResult(), "");
        EXPECT_EQ(count(LISTS), 1U) << "the lists load after it";
    }
}

TEST_F(MainScreen, AFailingLoadIsTriedTwentyOneTimesAndLeavesTheOldListUsable) {
    startGame();
    visit();
    const Outline before = outline();
    app.network().refuse(LISTS, "srv_peticion_incorrecta");
    app.network().clearRecord();
    // The record is not cleared between passes, so the numbers add up: the first tap makes 21
    // posts and the second, after those have failed, a single one more.
    for (const std::size_t posts : {21U, 22U}) {
        confirm(text("partidas"), text("srv_peticion_incorrecta"));
        EXPECT_EQ(count(LISTS), posts);
    }
    EXPECT_EQ(outline(), before);
    // The rows of the earlier load still respond, so a failed load must leave them in place and
    // enabled.
    app.tap(literal("Marta"));
    EXPECT_TRUE(app.showing<PantallaTablero>());
}

TEST_F(MainScreen, AgainstAStallingServerEveryLoadShowsItsFailureWithinAboutNinetySeconds) {
    const std::string id = startGame();
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"the lists", [this] { visit(); }},
        {"a stored result",
         [this, id] {
             storeResult(id);
             visit();
         }},
        {"an action", [this] { confirm(picture("bt_cancel.png"), text("desea_terminar_la_partida")); }},
    };
    for (const auto& [load, start] : loads) {
        // Opened while the network still answers, because the last load taps an icon in a row that
        // has to be there before the stall begins.
        visit();
        app.network().stall(TestNetwork::ANY);
        const auto since = engine::clock().now();
        start();
        const engine::Seconds waited = engine::clock().now() - since;
        // An action that stalls is followed by a load that stalls, and the taps take frames of their own.
        EXPECT_LT(waited.count(), 92) << load;
        EXPECT_FALSE(screen().hayCargando) << load;
        EXPECT_TRUE(app.sees(text("ERROR_CONEXION"))) << load;
        app.pressBack();
        EXPECT_FALSE(screen().hayPopup) << load;
        app.network().clearRules();
        // The result that could not be posted would otherwise be sent ahead of the lists in the
        // next pass and change what is timed.
        BDLocal::setStringForKey(BDLocal::HAY_PETICION, "");
    }
}

TEST_F(MainScreen, AnOversizedAnswerIsNotFetchedAgain) {
    storeResult(startGame());
    app.network().overflow(TestNetwork::ANY);
    visit();
    EXPECT_EQ(count(STORED), 1U);
    // The lists are asked for even though the result's answer failed, unlike in the offline case,
    // where their count stays at 0.
    EXPECT_EQ(count(LISTS), 1U);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
}

TEST_F(MainScreen, TheTenthVisitRespondsLikeTheFirst) {
    startGame();
    // The size of the node tree in each round; a last round larger than the first would mean that
    // nodes pile up from visit to visit.
    std::vector<std::size_t> nodes;
    for (int round = 0; round < 10; ++round) {
        visit();
        app.network().clearRecord();
        app.tap(text("partidas"));
        // A single tap must cause a single load also in the tenth round, which would not hold if
        // handlers of earlier screens still reacted.
        EXPECT_EQ(count(LISTS), 1U);
        nodes.push_back(engine::stage().scene()->flatten().size());

        // Leaves for the board, so that the next round comes back from another screen.
        app.tap(literal("Marta"));
        ASSERT_TRUE(app.showing<PantallaTablero>()) << round;
    }
    EXPECT_EQ(nodes.back(), nodes.front());
    // The player's token must not appear in the log, whatever the ten rounds have written there.
    for (const std::string& line : app.logLines())
        EXPECT_EQ(line.find(me.token()), std::string::npos) << line;
}

TEST_F(MainScreen, TheRatingPromptComesWhenItsCountdownHasRunOutAndTheUpdatePromptOnce) {
    // With 1 stored, the first visit uses up the countdown and shows nothing; the second one
    // raises the prompt.
    BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, 1);
    visit();
    EXPECT_FALSE(app.sees(text("puntuar_juego")));
    visit();
    EXPECT_TRUE(app.sees(text("puntuar_juego")));
    app.tap(text("no_quiero"));

    // The same answer is shown twice: the newer version that it announces raises the prompt the
    // first time and not again.
    for (const bool prompted : {true, false}) {
        showMain(app, {{"actualAnd", "7"}});
        EXPECT_EQ(app.sees(text("txt_actualizar")), prompted);
    }
    EXPECT_EQ(stored(BDLocal::PUNTUAR_APP), -1);
}

TEST_F(MainScreen, RowsWaitForTheFullScreenAdvertisementOfEveryOtherVisit) {
    const char* const show = "mostrarPublicidadCompleta";
    const ValueMap answer{{"ordenPublicidad", "3,1"}, {"listaJugadasMias", ValueList{game(1, "Jo")}}};
    // The platform is scripted so that the test itself decides when the advertisement reports
    // back, through the reply further down.
    app.host().script(show, "");
    EXPECT_TRUE(app.host().sent("cargarPublicidadCompleta").empty());
    BDLocal::resetearPubliCompleta();
    showMain(app, answer);
    // The first visit after a reset requests the advertisement and the second one shows it.
    EXPECT_EQ(app.host().sent("cargarPublicidadCompleta").size(), 1U);
    EXPECT_TRUE(app.host().sent(show).empty());

    showMain(app, answer);
    ASSERT_EQ(app.host().sent(show).size(), 1U);
    EXPECT_EQ(app.host().sent(show)[0]["ordenPublicidad"], Value("3,1"));
    // Falls while the advertisement is up and must do nothing; the tap 0.1 s after the reply is
    // still too early as well. One check after both covers them.
    app.tap(literal("Jo"));
    bridge::bridge().reply("resetearPubliCompleta");
    app.advance(0.1s);
    app.tap(literal("Jo"));
    ASSERT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);

    // Now 0.6 s have passed since the reply and the row opens its game, so the wait ends somewhere
    // between 0.1 and 0.6 s.
    app.advance(0.5s);
    app.tap(literal("Jo"));
    EXPECT_TRUE(app.showing<PantallaTablero>());
}

TEST_F(MainScreen, WithoutAnAdvertisementTheRowsAreFreeAtOnceAndTheNextVisitAsksAgain) {
    app.host().script("mostrarPublicidadCompleta", "");
    BDLocal::resetearPubliCompleta();
    showMain(app, {});
    showMain(app, {{"listaJugadasMias", ValueList{game(1, "Jo")}}});
    ASSERT_EQ(app.host().sent("mostrarPublicidadCompleta").size(), 1U);
    // Marks the end of the log so far, so that the count below takes in just the lines written
    // from the reply onwards.
    const auto before = app.logLines().size();
    bridge::bridge().reply("publicidadNoCargada");
    app.advance(0.1s);
    EXPECT_EQ(std::count(app.logLines().begin() + static_cast<std::ptrdiff_t>(before), app.logLines().end(),
                         "publicidadNoCargada"),
              2);
    // The two visits have counted up to 3 and nothing has set it back; an advertisement that was
    // shown leaves 1. That is why the next visit asks again.
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 3);
    // Here 0.1 s is enough, whereas after an advertisement that was shown a tap this early is
    // ignored.
    app.tap(literal("Jo"));
    EXPECT_TRUE(app.showing<PantallaTablero>());
}

// Stands apart from the fixture because each pass needs an app of its own, started with a
// different newest version.
TEST(UpdatePrompt, OffersOnceAVersionNewerThanTheGamesOwn) {
    for (const auto& [newest, offered] : {std::pair{"", false}, {"5.9", false}, {"7.0", true}}) {
        SCOPED_TRACE(newest);
        TestApp app({.newestVersion = newest});
        app.signInAsGuest();
        ASSERT_TRUE(app.showing<PantallaPrincipal>());
        EXPECT_EQ(app.network().lastAnswer("datos_principal")["ordenPublicidad"], "4,5,10");
        EXPECT_EQ(app.sees(text("txt_actualizar")), offered);
        if (!offered)
            continue;
        // Turning the offer down must also keep it away from the next visit.
        app.tap(text("cancelar"));
        app.open(PantallaPrincipal::createScene(false));
        EXPECT_FALSE(app.sees(text("txt_actualizar")));
    }
}

TEST_F(MainScreen, TheOtherGamesAreOfferedAtTheTwentiethListAndEveryFiftieth) {
    // Each value is the counter as it stands before the visit. The fifties count from zero and not
    // from the twentieth, so 150 offers and 70 does not; 0 is a multiple of fifty too but offers
    // nothing.
    const std::pair<int, bool> counters[] = {{-1, false}, {0, false},  {20, true},
                                             {49, false}, {70, false}, {150, true}};
    for (const auto& [counter, offered] : counters) {
        BDLocal::setIntForKey(BDLocal::MAS_JUEGOS, counter);
        visit();
        EXPECT_EQ(app.sees(text("prueba_juegos")), offered) << counter;
        // The visit adds one whether or not it made the offer: 20 becomes 21 and 49 becomes 50.
        EXPECT_EQ(stored(BDLocal::MAS_JUEGOS), counter + 1);
    }
    // The last counter was 150, so the offer is still open here and can be measured.
    expectPlaced(app, {{text("prueba_juegos"),
                        {.at = {240, 765}, .size = 30, .box = {330, 0}, .align = engine::HAlign::Centre, .z = 1}}});
    expectPicturesAmong(app, {{"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                              {"bt_atras.png", {40, 764}, {1, 1}, 1},
                              {"banner_vueltrex.jpg", {240, 675}},
                              {"banner_palabrix.jpg", {240, 575}},
                              {"banner_anillox.jpg", {240, 475}},
                              {"banner_dadolin.jpg", {240, 375}},
                              {"banner_encajon.jpg", {240, 275}}});

    app.tap(picture("banner_dadolin.jpg"));
    EXPECT_EQ(app.urlsOpened(), std::vector<std::string>{Constantes::URL_WEB_DADOLIN});
    // Cleared so that the one ponerPublicidad counted below comes from closing the offer.
    app.host().clearRecord();
    app.touch(picture("bt_atras.png"));
    EXPECT_TRUE(app.sees(text("nueva_partida")));
    EXPECT_EQ(app.host().sent("ponerPublicidad").size(), 1U);
}

TEST_F(MainScreen, AReminderNamesTheGameAndShowsTheAnswer) {
    DatosListaJugadas entry;
    // The mode of the entry decides the request: a tres en raya game is reminded through ding_3r.
    entry.set("idPartida", 7).set("idJugador2", 9).set("modoJuego", Constantes::PARAM_MODO_PARTIDA_TRES_RAYA);
    app.network().answer("ding_3r", {{"mensaje", "Sent"}});
    screen().mandarCampana(entry);
    app.settle();
    EXPECT_EQ(app.network().lastSent("ding_3r")["idPartida"], Value(7));
    EXPECT_TRUE(app.sees(literal("Sent")));
}

TEST_F(MainScreen, AnAccountOrATokenFromOutsideIsTakenOver) {
    // Gives the rival a game against Ana, so that Ana's name in the list proves that it was loaded
    // for the new account.
    invite();
    screen().loginLocal(
        ValueMap{{"id", std::to_string(rival.id())}, {"nombre", "Marta"}, {"token", rival.token()}, {"colores", "2"}});
    app.settle();
    EXPECT_TRUE(app.sees(containing("Ana")));
    EXPECT_TRUE(app.sees(picture("bt_menu_claro.png")));

    // The token request is repeated like the others: 20 are lost and the 21st brings the new
    // token, which the following load must carry.
    app.network().drop("accion_token", 20);
    app.network().answer("accion_token", {{"token", "fresh"}});
    screen().pedirToken();
    app.settle();
    EXPECT_EQ(app.network().lastSent(LISTS)["token"], Value("fresh"));

    // Without account data the player is taken to the entry screen.
    screen().loginLocal({});
    app.settle();
    EXPECT_TRUE(app.showing<PantallaEntrada>());
}

TEST_F(MainScreen, ALoadedNativeAdvertisementGetsItsHeader) {
    // The advertisement is reported before the tab is tapped, so the header has to survive the
    // rebuilding of the tab, and the count of one shows that it is not added twice.
    screen().publiInApp(ValueMap{{"cargada", 1}});
    app.tap(text("partidas"));
    EXPECT_EQ(app.findAll(text("patrocinado")).size(), 1U);
    expectPlaced(app, {{text("patrocinado"), {.at = {240, 25}, .size = 30}}});
    // Above the list, which a tab's build puts after it.
    expectPicturesAmong(app, {{"cabecera_azul.png", {240, 600}, {0.93F, 1}, 1}});
    EXPECT_FALSE(app.host().sent("ponerPublicidadFB").empty());
}

TEST_F(MainScreen, TellsThePlatformWhoPlaysAndWhatToClear) {
    // Signing in has already told the platform the same things, so the record is cleared for the
    // counts to belong to this visit.
    app.host().clearRecord();
    visit();
    const auto& registration = app.host().sent("registrarGCM");
    ASSERT_EQ(registration.size(), 1U);
    EXPECT_EQ(registration[0]["idUsuario"], Value(std::to_string(me.id())));
    EXPECT_EQ(app.host().sent("quitarNotificaciones").size(), 1U);
    EXPECT_EQ(app.host().sent("askNotificationPermission").size(), 1U);

    // Cleared again so that the one removal counted is the popup's.
    app.host().clearRecord();
    screen().mostrarAlerta("atencion");
    EXPECT_EQ(app.host().sent("quitarPublicidadFB").size(), 1U) << "a popup covers the native advertisement";
}

} // namespace
} // namespace kwizendor
