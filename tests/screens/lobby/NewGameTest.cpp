/*
 * Drives the new game screen of a test application by taps and checks the requests it sends, the
 * popups it shows and where its nodes stand. A test chooses a mode, picks opponents through the
 * friend or search picker, presses play and then reads the recorded requests. The application, the
 * player and the friends come from the base fixture and are shared by these steps, so choices pile
 * up on one open screen until the mode changes or the screen is opened again. Answers and dropped
 * requests have to be prepared before the tap that triggers them.
 */
#include "CreationTest.h"
#include "net/Usuario.h"
#include "screens/game/PantallaPractica.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;
using engine::Language;
using engine::ValueList;
using engine::ValueMap;

// A screen just opened has the normal mode, the English flag and the random opponent switched on.
// Tests that leave one of these choices alone count on that start.
struct NewGame : CreationTest {
    void SetUp() override { open(); }
    // Kept apart from SetUp so that a test can start over with a new screen in the middle, as the
    // test of the modes does for each game it creates.
    void open() { app.open(PantallaNuevaPartida::createScene()); }
    // The duel mode starts with its live box checked, which leads to an invitation instead of a
    // created game. The box for turns is then the one showing the unchecked picture, so tapping
    // that picture selects it.
    void chooseDuelByTurns() {
        tapOption("bt_duelo");
        app.tap(picture("bt_check_off.png"));
    }
    // Puts the friend list in place before reporting the login, so that it is there when the
    // screen wants it. The account's own identifier is fb-1 and the friend's is fb-7; the test
    // using this tells the two apart by these values.
    void offerSocialFriend() {
        const ValueMap helga{{"id", "fb-7"}, {"name", "Helga"}};
        app.host().script("invitablesFB", "getAmigosFB", ValueMap{{"amigos", ValueList{helga}}});
        Usuario account;
        account.setIdFb("fb-1");
        app.screen<PantallaNuevaPartida>()->recivirLoginFBCompleto(account);
        app.settle();
    }
};

// Runs three modes against three kinds of opponent. A random opponent has an action of its own,
// while a friend and a found user share one and differ only in the identifier sent.
TEST_F(NewGame, EveryModeIsCreatedAgainstARandomOpponentAFriendOrAFoundUser) {
    struct Case {
        const char* button;
        int mode;
        const char* random;
        const char* picked;
    };
    const Player stranger = app.newPlayer("Hannah");
    for (const Case& each : {Case{"bt_normal", 1, "partida_aleatoria", "partida_usuario"},
                             Case{"bt_tres", 2, "crear_partida_aleatoria_3r", "crear_partida_3r"},
                             Case{"bt_duelo", 3, "crear_partida_aleatoria_duelo_preg", "crear_partida_duelo_preg"}}) {
        SCOPED_TRACE(each.button);
        // Creates one game from a new screen and returns the opponent's identifier from the
        // request, so that the callers compare a plain number: 0 for a random opponent.
        const auto create = [&](const char* action, const std::function<void()>& pickOpponent) {
            open();
            each.mode == 3 ? chooseDuelByTurns() : tapOption(each.button);
            pickOpponent();
            // Picking an opponent sends requests too. The record is emptied after that, so what is
            // read below was sent by the play button.
            app.network().clearRecord();
            play();
            EXPECT_TRUE(app.showing<PantallaPrincipal>()) << app.describe();
            EXPECT_EQ(app.network().lastSent(action)["modoJuego"], each.mode);
            return app.network().lastSent(action)["idJugador2"].asInt();
        };
        const auto findStranger = [&] {
            tapOption("bt_buscar");
            search("Hann");
            app.tap(literal("Hannah"));
        };
        EXPECT_EQ(create(each.random, [] {}), 0);
        // The friends are indexed in the order Bruno, Carla, Diego, Elena, Fabio, Gilda, so Carla
        // is number 1.
        EXPECT_EQ(create(each.picked, [&] { pickFriend("Carla"); }), friends[1].id());
        EXPECT_EQ(create(each.picked, findStranger), stranger.id());
    }
}

// Each case needs an application with its own locale, so this test builds one per turn and does
// without the fixture. The country matters for Spanish, English and the fut flag: Spanish gives es
// with ES but lt with MX or no country, while German stays de with US. The comparison is sensitive
// to case, since "us" gives en and not en_us.
TEST(NewGameLanguage, ComesFromTheDeviceOrTheTappedFlagAndTheCountry) {
    struct Case {
        Language device;
        const char* country;
        const char* flag;
        bool tapped;
        const char* expected;
    };
    for (const Case& each :
         {Case{Language::Spanish, "ES", "bt_esp", false, "es"}, Case{Language::Spanish, "", "bt_esp", false, "lt"},
          Case{Language::English, "US", "bt_eng", false, "en_us"}, Case{Language::English, "us", "bt_eng", false, "en"},
          Case{Language::German, "US", "bt_ger", false, "de"}, Case{Language::French, "ES", "bt_fra", false, "fr"},
          Case{Language::Other, "US", "bt_eng", false, "en"}, Case{Language::German, "US", "bt_eng", true, "en_us"},
          Case{Language::English, "MX", "bt_esp", true, "lt"},
          Case{Language::Spanish, "ES", "bt_fut", true, "fut_es"}}) {
        SCOPED_TRACE(each.expected);
        TestApp app({.locale = {each.device, each.country}});
        app.signInAs("Marta");
        // Stored before the scene is created, so that the screen finds the country from its start.
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_PAIS, each.country);
        app.open(PantallaNuevaPartida::createScene());
        // The tap looks for the flag's unselected picture, so a tapped case must name a flag that
        // the device language does not already select.
        if (each.tapped)
            app.tap(picture(conEstado(each.flag, false)));
        // Also holds for the cases without a tap, where it proves that the device language chose
        // the flag. An unsupported language ends up on the English one.
        EXPECT_TRUE(app.sees(picture(conEstado(each.flag, true))));
        app.tap(text("jugar"));
        EXPECT_EQ(app.network().lastSent("partida_aleatoria")["idioma"], each.expected);
    }
}

TEST_F(NewGame, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    const Placement heading{.size = 28, .colour = BLACK, .box = Caja::enPixeles(600, 50), .align = HAlign::Centre};
    // Takes the placement by value, so the shared one keeps its fields and can serve for several
    // texts.
    const auto at = [](Placement placement, Punto point) {
        placement.at = point;
        return placement;
    };
    const Placement mode{.size = 20, .colour = BLACK, .box = Caja::enPixeles(100, 40), .align = HAlign::Centre};
    const Placement kind{.size = 28, .colour = BLACK, .box = {420, 50}};
    const Placement category{.size = 20, .colour = BLACK, .box = Caja::enPixeles(300, 80), .align = HAlign::Centre};
    const auto centreOf = [this](const Query& query) { return app.find(query).position(); };

    expectPlaced(app, {
                          {text("modo_de_juego"), at(heading, {240, 695})},
                          {text("tablero"), at(mode, {60, 575})},
                          {text("practica"), at(mode, {420, 575})},
                          {text("idioma_partida"), at(heading, {240, 525})},
                          {text("oponentes"), at(heading, {240, 385})},
                      });
    // Covers the whole screen in its opening state. The checks after a change of mode use the
    // Among form instead and name just the pictures that matter there.
    expectPictures(app, {{"fondo.jpg", {240, 400}},
                         {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                         {"bt_atras.png", {40, 764}, {1, 1}, 1},
                         {"sec_reja_5_jug.png", {240, 420}, {1, 2.8F}},
                         {"bt_normal_on.png", {60, 640}},
                         {"bt_tres_off.png", {150, 640}},
                         {"bt_duelo_off.png", {240, 640}},
                         {"bt_multi_off.png", {330, 640}},
                         {"bt_entreno_off.png", {420, 640}},
                         {"partida_linea.png", {240, 555}},
                         {"bt_esp_off.png", {75, 470}},
                         {"bt_eng_on.png", {155, 470}},
                         {"bt_ger_off.png", {235, 470}},
                         {"bt_fra_off.png", {315, 470}},
                         {"bt_fut_off.png", {395, 470}},
                         {"partida_linea.png", {240, 420}},
                         {"bt_dado_on.png", {75, 325}},
                         {"bt_amigos_off.png", {185, 325}},
                         {"bt_buscar_off.png", {290, 325}},
                         {"bt_verde.png", {240, 50}}});

    tapOption("bt_duelo");
    expectPlaced(app, {{text("tiempo_real"), at(kind, {290, 115})}});
    expectPicturesAmong(
        app, {{"bt_duelo_on.png", {240, 640}}, {"bt_check_on.png", {45, 125}}, {"bt_check_off.png", {285, 125}}});
    // The other one's box reaches beyond the screen's edge, so that the test does not see it where it stands.
    const auto& group = *app.find(text("tiempo_real")).parent();
    // Looks through the siblings of the visible label, because a query on the application would
    // miss this one. Children that are not labels give a null cast and are skipped.
    const auto turns = std::ranges::find_if(group.children(), [](const Ref<Node>& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label && label->text() == Utilidades::obtenerCadenaIdioma("turnos");
    });
    // Has to stop the test, since the next line dereferences the iterator.
    ASSERT_NE(turns, group.children().end());
    EXPECT_EQ(placementOf(**turns), at(kind, {530, 115}));

    // Without the random button the other two stay where they were.
    tapOption("bt_multi");
    EXPECT_EQ(centreOf(picture("bt_amigos_off.png")), engine::Vec2(Punto{185, 325}));
    pickFriend("Bruno");
    // Its box starts where one of 300 pixels around x 140 would, and ends short of the next name.
    expectPlaced(app, {{literal("Bruno"), {.at = {108, 235}, .size = 22, .colour = BLACK, .box = {136, 50}}}});
    expectPicturesAmong(app, {{"cuadro_jugadores.png", {240, 220}, {2, 2}}, {"bt_multi_on.png", {330, 640}}});

    tapOption("bt_entreno");
    // The icons are placed relative to this layer, which is why some have a negative x. The first
    // one, at -170, 200, stands at 70, 300 in the coordinates of the layer's parent.
    const engine::Vec2 layer = app.find(picture("bt_ico_tres_raya_8.png")).parent()->position();
    EXPECT_EQ(layer, engine::Vec2(Punto{240, 100}));
    const engine::Vec2 half{0.5F, 0.5F};
    expectPicturesAmong(app, {{"bt_ico_tres_raya_8.png", {-170, 200}, half},
                              {"bt_ico_tres_raya_1.png", {-70, 200}, half},
                              {"bt_ico_tres_raya_6.png", {40, 200}, half},
                              {"bt_ico_tres_raya_2.png", {150, 200}, half},
                              {"bt_ico_tres_raya_4.png", {-170, 110}, half},
                              {"bt_ico_tres_raya_5.png", {-70, 110}, half},
                              {"bt_ico_tres_raya_3.png", {40, 110}, half},
                              {"bt_ico_tres_raya_7.png", {150, 110}, half}});
    // A category's name stands 40 above its icon: 240 over 200 in the upper row, 150 over 110 in
    // the lower one.
    expectPlaced(app, {{text("todo"), at(category, {-170, 240})}, {text("categoria7"), at(category, {150, 150})}});
}

// The player is not counted among the two to five opponents, but is added at the end of the list
// that is sent.
TEST_F(NewGame, AGroupGameTakesTwoToFiveDifferentOpponents) {
    tapOption("bt_multi");
    pickFriend("Gilda");
    // The second pick of the same friend must not count. The group still has one opponent, and
    // play is refused.
    pickFriend("Gilda");
    play();
    EXPECT_TRUE(app.sees(text("error_multijugador_pocos_jugadores")));
    app.tap(text("aceptar"));

    // With Gilda already in, Elena is the fifth opponent and Fabio would be the sixth. He is left
    // out without a popup, as the next play goes straight on to the request.
    for (const char* name : {"Bruno", "Carla", "Diego", "Elena", "Fabio"})
        pickFriend(name);
    EXPECT_FALSE(app.sees(literal("Fabio")));
    // Loses only the first request. The group has to survive the error, so that pressing play
    // again sends the same list; the record holds the lost request as well, hence two.
    app.network().drop("partida_multijugador", 1);
    play();
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    app.pressBack();
    play();

    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    const auto requests = app.network().sent("partida_multijugador");
    EXPECT_EQ(requests.size(), 2U);
    for (const auto& request : requests)
        EXPECT_EQ(request["jugadores"], idsOf({friends[5], friends[0], friends[1], friends[2], friends[3], me}));
}

TEST_F(NewGame, AChangeOfModeForgetsTheGroupAndGoesBackToARandomOpponent) {
    pickFriend("Bruno");
    tapOption("bt_multi");
    pickFriend("Carla");
    pickFriend("Diego");
    // Tapping the mode that is already on clears the group too. The play that follows is refused
    // for want of opponents, and its popup must be closed before going on.
    tapOption("bt_multi");
    EXPECT_FALSE(app.sees(literal("Carla")));
    play();
    app.tap(text("aceptar"));

    tapOption("bt_tres");
    // Bruno was picked before the group mode was entered, and he must not come back on leaving it.
    EXPECT_FALSE(app.sees(literal("Bruno")));
    play();
    EXPECT_EQ(app.network().sent("crear_partida_aleatoria_3r").size(), 1U);
}

// Three running games against the same opponent are the limit, both for a single opponent and for
// each member of a group.
TEST_F(NewGame, AFourthGameAgainstOneOpponentIsRefusedButARandomOneIsNot) {
    pickFriend("Bruno");
    haveGamesAgainst("Bruno", 3);
    play();
    EXPECT_TRUE(app.sees(text("partidas_mismo", "Bruno")));
    app.tap(text("aceptar"));

    tapOption("bt_multi");
    // Carla comes first in the group but is within the limit, so the popup has to name Bruno.
    pickFriend("Carla");
    pickFriend("Bruno");
    play();
    EXPECT_TRUE(app.sees(text("partidas_mismo", "Bruno")));
    app.tap(text("aceptar"));

    // Changing the mode drops the picked opponents. The game is then a random one, to which the
    // limit does not apply.
    tapOption("bt_normal");
    play();
    EXPECT_EQ(app.network().sent("partida_aleatoria").size(), 1U);
    EXPECT_TRUE(app.network().sent("partida_usuario").empty());
}

TEST_F(NewGame, PracticeOpensWithTheChosenLanguageAndCategory) {
    tapOption("bt_entreno");
    tapOption("bt_ger");
    // The number in the icon's name is the category that is sent, not its place on the screen:
    // this icon is the third of the upper row.
    app.tap(picture("bt_ico_tres_raya_6.png"));
    play();
    EXPECT_TRUE(app.showing<PantallaPractica>());
    EXPECT_EQ(app.network().lastSent("dame_grupo_preguntas")["idioma"], "de");
    EXPECT_EQ(app.network().lastSent("dame_grupo_preguntas")["categoria"].asInt(), 6);
}

TEST_F(NewGame, ALiveInvitationGoesOnceToThePickedFriendWhateverWasListedSince) {
    tapOption("bt_duelo");
    pickFriend("Elena");
    // Opens the other picker and leaves it without a choice. The list now shown last holds Bruno,
    // yet the invitation must still go to Elena.
    tapOption("bt_buscar");
    search("Bru");
    app.tap(picture("bt_atras.png"));

    // The point is taken while the button can still be found, so that later taps land on the same
    // spot even with the waiting popup above it.
    const engine::Vec2 playButton = app.find(text("jugar")).bounds().centre();
    // A touch does not wait for the screen to settle, so the tap after it arrives while the first
    // press is still being handled. With the tap made during the wait, three presses must give one
    // invitation.
    app.touch(playButton);
    app.tap(playButton);
    app.waitFor(text("esperando_contrincante"));
    EXPECT_TRUE(app.sees(picture("alerta_ronda_final.png")));
    app.tap(playButton);

    const auto invitations = app.network().sent("aviso_partida_tiempo_real");
    ASSERT_EQ(invitations.size(), 1U);
    EXPECT_EQ(invitations[0]["idJugador2"], friends[3].id());
}

// The friend must find exactly one notification in each round; an invitation left over from the
// first would make two in the second. Elena is picked once, so calling off also has to keep the
// opponent.
TEST_F(NewGame, ALiveInvitationThatWasCalledOffCanBeSentAgain) {
    tapOption("bt_duelo");
    pickFriend("Elena");
    for (int invitation = 0; invitation < 2; ++invitation) {
        play();
        app.waitFor(text("cancelar"));
        app.advance(1s);
        EXPECT_EQ(friends[3].ask("mirar_notificacion")["notificaciones"].asList().size(), 1U) << invitation;
        app.tap(text("cancelar"));
        app.advance(1s);
    }
}

TEST_F(NewGame, EachPickerPlacesItsRowsAndPicturesWhereTheLayoutPutsThem) {
    using engine::BLACK;
    using engine::HAlign;
    const auto title = [](std::string_view key) -> Placed {
        return {text(key), {.at = {240, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1}};
    };
    const auto message = [](std::string_view key) -> Placed {
        return {
            text(key),
            {.at = {240, 20}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(480, 60), .align = HAlign::Centre}};
    };
    const std::vector<Pictured> header{{"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                                       {"bt_atras.png", {40, 764}, {1, 1}, 1}};

    tapOption("bt_amigos");
    expectPlaced(app,
                 {title("amigos"),
                  {literal("Bruno"), {.at = {240, 20}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(300, 60)}}});
    expectPicturesAmong(app, header);
    app.tap(picture("bt_atras.png"));
    // The list is empty from here on. The picker has to be closed and opened again to ask for it
    // anew and show the message in place of the rows.
    app.network().answer("listar_amigos", {});
    tapOption("bt_amigos");
    expectPlaced(app, {message("error_buscar_amigos")});
    app.tap(picture("bt_atras.png"));

    // A found name's box is on the grid, unlike a friend's.
    tapOption("bt_buscar");
    search("Bru");
    expectPlaced(app, {title("buscar_usu"),
                       {literal("Bruno"), {.at = {240, 20}, .size = 30, .colour = BLACK, .box = {300, 60}}}});
    std::vector<Pictured> pictures = header;
    pictures.insert(pictures.end(), {{"sec_reja.png", {240, 680}}, {"img/bt_buscar_on.png", {420, 50}}});
    expectPicturesAmong(app, pictures);
    app.network().drop("buscar_posibles_amigos", 1);
    search("Bru");
    expectPlaced(app, {message("error_buscar_usuario")});
}

TEST_F(NewGame, WithoutFriendsThePickerSaysSoAndTheOpponentIsRandom) {
    app.network().answer("listar_amigos", {});
    tapOption("bt_amigos");
    // Tapping the message must not close the picker or choose anybody: the back button is still
    // there to be tapped, and the game goes to a random opponent.
    app.tap(text("error_buscar_amigos"));
    app.tap(picture("bt_atras.png"));
    play();
    EXPECT_EQ(app.network().sent("partida_aleatoria").size(), 1U);
}

TEST_F(NewGame, ASearchNeedsThreeBytesAndReplacesTheResults) {
    tapOption("bt_buscar");
    // Spaces at both ends are removed before the length is checked, so this counts as two bytes
    // and sends nothing.
    search("  Br  ");
    EXPECT_TRUE(app.network().sent("buscar_posibles_amigos").empty());
    search("  Bru ");
    EXPECT_EQ(app.network().lastSent("buscar_posibles_amigos")["nombre"], "Bru");
    EXPECT_TRUE(app.sees(literal("Bruno")));

    app.network().drop("buscar_posibles_amigos", 1);
    // Two letters, but four bytes in UTF-8, so the search is sent. Its answer is lost, and the
    // earlier result must make way for the error.
    search("ñá");
    EXPECT_TRUE(app.sees(text("error_buscar_usuario")));
    EXPECT_FALSE(app.sees(literal("Bruno")));

    app.fill(field(), "Car");
    app.press(engine::Key::Return);
    // The two are the searches for Bru and for the accented letters; the lost one counts as sent.
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 2U) << "the return key does not search";
    search("Car");
    EXPECT_TRUE(app.sees(literal("Carla")));
    EXPECT_FALSE(app.sees(text("error_buscar_usuario")));
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 3U);
}

// Touches do not wait for the picker to close, so the later ones fall within its closing. Only the
// first may have an effect: one search is recorded, and Carla stays chosen in spite of the touch
// on Diego.
TEST_F(NewGame, AClosingPickerNeitherSearchesNorTakesASecondPick) {
    tapOption("bt_buscar");
    search("Bru");
    app.touch(literal("Bruno"));
    app.touch(searchButton);
    app.settle();
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 1U);

    tapOption("bt_amigos");
    app.touch(literal("Carla"));
    app.touch(literal("Diego"));
    app.touch(picture("bt_atras.png"));
    app.settle();
    play();
    EXPECT_EQ(app.network().lastSent("partida_usuario")["idJugador2"], friends[1].id());
}

TEST_F(NewGame, AFriendOfTheSocialNetworkIsChallengedByThatIdentifier) {
    // The server knows this friend by another name and number. The screen shows that name,
    // helga77, but the game is requested with fb-7 and not with 40.
    app.network().answer("partida_nombrefb", {{"nombre", "helga77"}, {"idUsuario", "40"}});
    offerSocialFriend();
    EXPECT_EQ(Jugador::idFB(), "fb-1");
    app.tap(literal("Helga"));
    EXPECT_TRUE(app.sees(literal("helga77")));

    // Leaving the friend picker without a choice must keep the opponent picked before.
    tapOption("bt_amigos");
    app.tap(picture("bt_atras.png"));
    play();
    EXPECT_EQ(app.network().lastSent("partida_con_usuario_fb")["idFB"], "fb-7");
}

} // namespace
} // namespace kwizendor
