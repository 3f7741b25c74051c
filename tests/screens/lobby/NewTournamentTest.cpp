#include "CreationTest.h"
#include "engine/PageView.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTorneo.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;

struct NewTournament : CreationTest {
    void SetUp() override { app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_NUEVO)); }
};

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

TEST_F(NewTournament, EachFormPlacesItsHeadingsAndLanguagesWhereTheLayoutPutsThem) {
    const auto heading = [](float y) -> Placement {
        return {.at = {110, y}, .size = 24, .colour = engine::BLACK, .box = Caja::enPixeles(300, 80)};
    };
    const auto centreOf = [this](const char* picture) { return app.find(support::picture(picture)).position(); };

    pickFriend("Bruno");
    expectPlaced(app,
                 {
                     {text("nombre"), heading(680)},
                     {text("jugadores"), heading(600)},
                     {text("idioma"), heading(515)},
                     {text("oponentes"), heading(430)},
                     {literal("Bruno"), {.at = {108, 335}, .size = 20, .colour = engine::BLACK, .box = {136, 37.5}}},
                 });
    EXPECT_EQ(centreOf("bt_esp_off.png"), engine::Vec2(Punto{139, 525}));
    EXPECT_EQ(centreOf("bt_fut_off.png"), engine::Vec2(Punto{435, 525}));

    app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
    expectPlaced(app, {{text("idioma"), heading(665)}});
    EXPECT_EQ(centreOf("bt_esp_off.png"), engine::Vec2(Punto{139, 675}));
    EXPECT_EQ(centreOf("sec_reja_5_jug.png"), engine::Vec2(Punto{240, 680}));
}

TEST_F(NewTournament, AFullListRefusesEvenADuplicateUntilTheSizeGrows) {
    for (const char* name : {"Bruno", "Carla", "Diego", "Bruno"})
        pickFriend(name);
    EXPECT_TRUE(app.sees(text("maximo_jugadores")));
    app.tap(text("aceptar"));

    tapOption("torneos_dieciseis_jug");
    pickFriend("Elena");
    tapOption("torneos_cuatro_jug");
    app.fill(field(), "Cup");
    play();
    EXPECT_EQ(app.network().lastSent("nuevo_torneo")["participantes"].asList().size(), 4U);
    EXPECT_TRUE(app.screen<PantallaNuevaPartidaTorneo>()->hayPopup) << "the server refuses the surplus";
}

TEST_F(NewTournament, AnInviteeMayHaveFiveGamesAgainstThePlayerButNotSix) {
    app.fill(field(), "Cup");
    pickFriend("Bruno");
    haveGamesAgainst("Bruno", 6);
    play();
    EXPECT_TRUE(app.sees(text("partidas_mismo", "Bruno")));
    app.tap(text("aceptar"));

    haveGamesAgainst("Bruno", 5);
    play();
    EXPECT_EQ(app.network().sent("nuevo_torneo").size(), 1U);
}

TEST_F(NewTournament, TheNameFieldComesBackWhenTheFriendListFails) {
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

    app.advanceUntil([this] { return me.ask("datos_principal")["torneos"]["torneosEsperando"].asList().empty(); });
    app.open(PantallaPrincipal::createScene(false));
    app.tap(text("torneos"));
    app.tap(containing("R: "));
    ASSERT_TRUE(app.showing<PantallaTorneo>()) << app.describe();
    EXPECT_EQ(dynamic_cast<engine::PageView&>(*app.screen<PantallaTorneo>()->children().front()).pageCount(), 4);
}

TEST_F(NewTournament, TheJoinFormSaysNoMoreThanItsTitleItsLanguagesAndItsButton) {
    app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
    std::set<std::string> shown;
    for (const Node* label : app.findAll(containing("")))
        shown.insert(dynamic_cast<const Label&>(*label).text());
    const std::set<std::string> expected{Utilidades::obtenerCadenaIdioma("unirse_torneo"),
                                         Utilidades::obtenerCadenaIdioma("idioma"),
                                         Utilidades::obtenerCadenaIdioma("unirse")};
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace kwizendor
