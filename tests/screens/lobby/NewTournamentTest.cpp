/*
 * Fills in the two tournament forms, one for creating and one for joining, and checks the requests
 * that follow and the places of texts and pictures. The fixture opens the creating form; tests of
 * the joining form open their own scene over it. Name, size, language and invited friends gather
 * on the form and go out together when play is pressed, after checks that may answer with a popup
 * instead. Such a popup has to be accepted before the test can go on.
 */
#include "CreationTest.h"
#include "engine/PageView.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTorneo.h"
#include "support/Frame.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;

struct NewTournament : CreationTest {
    void SetUp() override { app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_NUEVO)); }
};

// The name is cut to 15 characters and its spaces are kept: the leading space, "Sunday", a space,
// "League" and one more space make 15. The size goes out as text, and Diego, picked twice, is sent
// once.
TEST_F(NewTournament, NeedsANameAndSendsItWithTheChoices) {
    play();
    EXPECT_TRUE(app.sees(text("pon_nombre_torneo")));
    app.tap(text("aceptar"));

    app.fill(field(), " Sunday League Finals");
    tapOption("torneos_ocho_jug");
    tapOption("bt_fra");
    for (const char* name : {"Diego", "Bruno", "Diego"})
        pickFriend(name);
    play();

    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    const auto request = app.network().lastSent("nuevo_torneo");
    EXPECT_EQ(request["nombre"], " Sunday League ");
    EXPECT_EQ(request["nJugadores"], "8");
    EXPECT_EQ(request["idioma"], "fr");
    EXPECT_EQ(request["participantes"], idsOf({friends[2], friends[0]}));
}

TEST_F(NewTournament, EachFormPlacesItsHeadingsAndPicturesWhereTheLayoutPutsThem) {
    // The headings differ only in their height, so that is the one parameter.
    const auto heading = [](float y) -> Placement {
        return {.at = {110, y}, .size = 24, .colour = engine::BLACK, .box = Caja::enPixeles(300, 80)};
    };

    // Picked before the checks, so that the name stands in its box and the friends button shows
    // its selected picture.
    pickFriend("Bruno");
    expectPlaced(app,
                 {
                     {text("nombre"), heading(680)},
                     {text("jugadores"), heading(600)},
                     {text("idioma"), heading(515)},
                     {text("oponentes"), heading(430)},
                     {literal("Bruno"), {.at = {108, 335}, .size = 20, .colour = engine::BLACK, .box = {136, 37.5}}},
                 });
    // The same row of flags serves both forms, 74 apart from one flag to the next. Each form puts
    // it 10 above the heading for the language: 525 over 515 here, 675 over 665 in the joining
    // form.
    const auto languages = [](float y) -> std::vector<Pictured> {
        return {{"bt_esp_off.png", {139, y}},
                {"bt_eng_on.png", {213, y}},
                {"bt_ger_off.png", {287, y}},
                {"bt_fra_off.png", {361, y}},
                {"bt_fut_off.png", {435, y}}};
    };
    const engine::Vec2 smaller{0.85F, 0.85F};
    std::vector<Pictured> pictures{{"sec_reja_5_jug.png", {240, 420}, {1, 2.8F}},
                                   {"partida_linea.png", {240, 655}},
                                   {"torneos_cuatro_jug_on.png", {205, 610}},
                                   {"torneos_ocho_jug_off.png", {300, 610}},
                                   {"torneos_dieciseis_jug_off.png", {395, 610}},
                                   {"partida_linea.png", {240, 565}},
                                   {"partida_linea.png", {240, 480}},
                                   {"bt_amigos_on.png", {205, 440}, smaller},
                                   {"bt_buscar_off.png", {300, 440}, smaller},
                                   {"partida_linea.png", {240, 395}},
                                   {"cuadro_jugadores_torneo.png", {240, 270}},
                                   {"bt_verde.png", {240, 50}}};
    for (const Pictured& flag : languages(525))
        pictures.push_back(flag);
    // Among the name field's own ground.
    expectPicturesAmong(app, framed(pictures));

    app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
    expectPlaced(app, {{text("idioma"), heading(665)}});
    pictures = languages(675);
    pictures.insert(pictures.end(), {{"sec_reja_5_jug.png", {240, 680}}, {"bt_verde.png", {240, 440}}});
    expectPictures(app, framed(pictures));
}

// The form starts with four players, the user and three friends. The fourth pick is Bruno again
// and still gets the popup for a full list, so fullness is checked before duplicates.
TEST_F(NewTournament, AFullListRefusesEvenADuplicateUntilTheSizeGrows) {
    for (const char* name : {"Bruno", "Carla", "Diego", "Bruno"})
        pickFriend(name);
    EXPECT_TRUE(app.sees(text("maximo_jugadores")));
    app.tap(text("aceptar"));

    tapOption("torneos_dieciseis_jug");
    pickFriend("Elena");
    // Going back to four does not shorten the list. All four friends are sent, one more than fits
    // beside the player.
    tapOption("torneos_cuatro_jug");
    app.fill(field(), "Cup");
    play();
    EXPECT_EQ(app.network().lastSent("nuevo_torneo")["participantes"].asList().size(), 4U);
    EXPECT_TRUE(app.screen<PantallaNuevaPartidaTorneo>()->hayPopup) << "the server refuses the surplus";
}

// The limit is looser than for a single game, which three running games already prevent.
TEST_F(NewTournament, AnInviteeMayHaveFiveGamesAgainstThePlayerButNotSix) {
    app.fill(field(), "Cup");
    pickFriend("Bruno");
    haveGamesAgainst("Bruno", 6);
    play();
    EXPECT_TRUE(app.sees(text("partidas_mismo", "Bruno")));
    app.tap(text("aceptar"));

    // Replaces the six games instead of adding to them; otherwise the second attempt would be
    // refused as well.
    haveGamesAgainst("Bruno", 5);
    play();
    EXPECT_EQ(app.network().sent("nuevo_torneo").size(), 1U);
}

TEST_F(NewTournament, TheNameFieldComesBackWhenTheFriendListFails) {
    // Without a count each request for the list is lost, and the error appears only after the
    // first attempt and 21 repeats. That takes time, hence the wait. Other actions still get
    // through, so the tournament can be created afterwards.
    app.network().drop("listar_amigos");
    tapOption("bt_amigos");
    app.waitFor(text("ERROR_CONEXION"));
    EXPECT_EQ(app.network().sent("listar_amigos").size(), 22U);
    app.tap(text("aceptar"));

    app.fill(field(), "Cup");
    play();
    EXPECT_EQ(app.network().lastSent("nuevo_torneo")["nombre"], "Cup");
}

TEST_F(NewTournament, JoiningAsksForEightPlayersInTheChosenLanguageAndTheFullBracketOpens) {
    app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
    tapOption("bt_ger");
    app.tap(text("unirse"));

    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    const auto request = app.network().lastSent("buscar_torneo_aleatorio");
    EXPECT_EQ(request["nJugadores"], "8");
    EXPECT_EQ(request["idioma"], "de");
    EXPECT_EQ(request["porTiempo"], 0);

    // The tournament leaves the waiting list once enough players have joined, so time is moved on
    // until the server no longer reports it there. The home screen is then opened anew to show the
    // current state.
    app.advanceUntil([this] { return me.ask("datos_principal")["torneos"]["torneosEsperando"].asList().empty(); });
    app.open(PantallaPrincipal::createScene(false));
    app.tap(text("torneos"));
    app.tap(containing("R: "));
    // Stops the test if the bracket did not open, because the next line dereferences that screen.
    ASSERT_TRUE(app.showing<PantallaTorneo>()) << app.describe();
    EXPECT_EQ(dynamic_cast<engine::PageView&>(*app.screen<PantallaTorneo>()->children().front()).pageCount(), 4);
}

TEST_F(NewTournament, TheJoinFormSaysNoMoreThanItsTitleItsLanguagesAndItsButton) {
    app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
    std::set<std::string> shown;
    // An empty piece of text is contained in any label, so this collects all that are found.
    // Comparing sets makes a surplus text fail as well as a lacking one.
    for (const Node* label : app.findAll(containing("")))
        shown.insert(dynamic_cast<const Label&>(*label).text());
    const std::set<std::string> expected{Utilidades::obtenerCadenaIdioma("unirse_torneo"),
                                         Utilidades::obtenerCadenaIdioma("idioma"),
                                         Utilidades::obtenerCadenaIdioma("unirse")};
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace kwizendor
