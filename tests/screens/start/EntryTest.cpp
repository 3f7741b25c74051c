/*
 * Checks the entry screen: the choice of theme, the guest account, the social login and the
 * layout. Each test starts with the screen already open in a TestApp of its own and acts by
 * touching its rows. The outcome is read from the screen then showing, from the requests that the
 * network and the host recorded, and from what is stored about the player.
 */
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "support/Inventory.h"
#include "support/Layout.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

struct Entry : testing::Test {
    void SetUp() override { app.open(PantallaEntrada::createScene()); }

    TestApp app;
};

TEST_F(Entry, AFreshInstallLearnsItsCountryAndIdentifierOnce) {
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PAIS), "GB");
    // Opening the screen again must not ask the platform a second time, as the country is stored
    // by then; the one request counted below covers both openings.
    app.open(PantallaEntrada::createScene());
    EXPECT_EQ(app.host().sent("dameLocale").size(), 1U);
    app.tap(text("texto_invitado"));
    EXPECT_NE(app.network().lastSent("crear_invitado")["deviceID"].asText(), "");
}

TEST_F(Entry, TheChosenThemeShowsAtOnceAndOnLaterScreens) {
    app.tap(picture("tablero_blanco.png"));
    EXPECT_TRUE(app.sees(picture("fondo_claro.jpg")) && app.sees(picture("cabecera_claro.jpg")));
    // The theme that was not chosen is dimmed to 50, where 255 is full opacity.
    EXPECT_EQ(app.find(picture("tablero_azul.jpg")).opacity(), 50);
    app.tap(text("texto_acceder"));
    app.tap(picture("bt_atras_claro.png"));
    // Built again, the screen keeps the light header but starts on the dark background, both themes undimmed.
    EXPECT_TRUE(app.sees(picture("fondo.jpg")) && app.sees(picture("cabecera_claro.jpg")));
    EXPECT_EQ(app.find(picture("tablero_azul.jpg")).opacity(), 255);

    app.tap(picture("tablero_azul.jpg"));
    EXPECT_TRUE(app.sees(picture("cabecera.jpg")));
    EXPECT_FALSE(hayTemaClaro());
}

TEST_F(Entry, ADoubleTapMakesOneGuest) {
    // The point is taken before the first touch, while the row is sure to be there. Holding the
    // network leaves the first request unanswered when the second touch comes, which is the moment
    // a second guest could be made.
    const engine::Vec2 row = app.find(text("texto_invitado")).bounds().centre();
    app.network().setHeld(true);
    app.touch(row);
    app.touch(row);
    app.network().setHeld(false);
    app.settle();

    EXPECT_EQ(app.network().sent("crear_invitado").size(), 1U);
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO));
    EXPECT_EQ(Jugador::nombre(), app.network().lastAnswer("crear_invitado")["nombre"].asText());
}

TEST_F(Entry, AnUnreachableServerGivesAnAlertWhoseButtonHitsNoRow) {
    app.network().drop("crear_invitado");
    app.tap(text("texto_invitado"));
    // One request and twenty repeats go out before the alert appears, all from this single tap.
    EXPECT_EQ(app.network().sent("crear_invitado").size(), 21U);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    // The second tap comes while the alert closes, when its button no longer takes it.
    app.touch(text("aceptar"));
    app.touch(text("aceptar"));
    app.settle();
    // Had the second touch gone through to a row beneath the alert, another screen or a new alert
    // could be showing now.
    EXPECT_TRUE(app.showing<PantallaEntrada>());
    EXPECT_TRUE(app.sees(text("texto_invitado")));
}

TEST_F(Entry, ASocialLoginSignsInOnceThePlatformNamesAnAccount) {
    // Nothing is scripted for loginFB yet, so this first attempt names no account and ends in an
    // alert.
    app.tap(text("texto_login_fb"));
    EXPECT_TRUE(app.sees(text("error_fb")));
    app.tap(text("aceptar"));

    const Player marta = app.newPlayer("Marta");
    // Both replies must be in place before the next tap. The platform's names the account, which
    // sets off login_fb, and the server's answer then supplies the player's id.
    app.host().script("loginFB", "loginFBCompleto", engine::ValueMap{{"idFB", "77"}, {"nombre", "Marta Gil"}});
    app.network().answer("login_fb",
                         {{"idUsuario", marta.id()}, {"nombre", "Marta"}, {"idFB", "77"}, {"token", marta.token()}});
    app.tap(text("texto_login_fb"));

    const engine::Value request = app.network().lastSent("login_fb");
    EXPECT_EQ(request["idFBMico"], "");
    EXPECT_TRUE(request["idUsuario"].isNull());
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(Jugador::id(), marta.id());
    EXPECT_EQ(Jugador::idFB(), "77");
}

TEST_F(Entry, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    // The rows stand 100 apart, from 505 down to 205. Each icon lies 10 above its text and each
    // background 5 above, as 515 and 510 do for the first.
    const auto row = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(450, 80)};
    };
    expectPlaced(app, {
                          {text("elige_color_tablero"), {.at = {240, 700}, .size = 28, .colour = engine::BLACK}},
                          {text("texto_login_fb"), row(505)},
                          {text("texto_crear"), row(405)},
                          {text("texto_invitado"), row(305)},
                          {text("texto_acceder"), row(205)},
                      });
    expectPictures(app, {
                            {"fondo.jpg", {240, 400}},
                            {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                            {"sec_reja_3_jug.png", {240, 645}},
                            {"tablero_azul.jpg", {140, 615}},
                            {"tablero_blanco.png", {340, 615}},
                            {"sec_reja.png", {240, 510}},
                            {"ico_facebook.png", {55, 515}},
                            {"sec_reja.png", {240, 410}},
                            {"nuevo_usuario.png", {55, 415}},
                            {"sec_reja.png", {240, 310}},
                            {"ico_invitado.png", {55, 315}},
                            {"sec_reja.png", {240, 210}},
                            {"ico_login.png", {55, 215}},
                        });
}

} // namespace
} // namespace kwizendor
