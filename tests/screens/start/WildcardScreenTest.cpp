/*
 * Plays the wildcard screen against a scripted host: a video is asked for with mostrarVideo and
 * its outcome comes back as videoCerrado. The fixture signs in a guest, who starts with no
 * wildcards, and the tests compare the count shown after the outcomes. The last test holds texts,
 * pictures and the button's caption against the layout.
 */
#include "screens/game/PantallaComodines.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/Inventory.h"
#include "support/Layout.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

struct WildcardScreen : testing::Test {
    void SetUp() override {
        app.signInAsGuest();
        app.open(PantallaComodines::createScene());
    }

    TestApp app;
};

TEST_F(WildcardScreen, EachVideoWatchedToTheEndAddsThree) {
    // This reply takes the loading notice away but does not end the video, so the test can send
    // the outcome itself.
    app.host().script("mostrarVideo", "quitarCargando");
    for (const char* count : {"3", "6"}) {
        app.tap(text("ver_video"));
        EXPECT_FALSE(app.sees(text("cargando")));
        bridge::bridge().reply("videoCerrado", engine::ValueMap{{"terminado", true}});
        // The outcome arrives twice for one video and must add three, not six.
        bridge::bridge().reply("videoCerrado", engine::ValueMap{{"terminado", true}});
        app.settle();
        EXPECT_TRUE(app.sees(text("tienes_comodines", count)));
    }
    EXPECT_EQ(Jugador::comodines(), 6);
}

TEST_F(WildcardScreen, AnyOtherOutcomeAddsNothing) {
    // No reply is scripted yet, and the request ends in an alert.
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("error_video")));
    app.pressBack();

    app.host().script("mostrarVideo", "videoCerrado", engine::ValueMap{{"terminado", false}});
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("error_video_no_terminado")));
    app.pressBack();

    // A bare true is not the map that carries terminado, so it counts as no finished video.
    app.host().script("mostrarVideo", "videoCerrado", true);
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("tienes_comodines", "0")));
    app.pressBack();
    // One press leaves the screen, so no alert was open this time.
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(WildcardScreen, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::HAlign;
    const Placement message{.box = {420, 300}, .align = HAlign::Centre};
    const auto at = [](Placement placement, Punto point, int size) {
        placement.at = point;
        placement.size = size;
        return placement;
    };
    expectPlaced(app, {
                          {text("tienes_comodines", "0"), at(message, {240, 380}, 38)},
                          {text("mas_comodines"), at(message, {240, 280}, 30)},
                      });
    expectPictures(app, {
                            {"fondo.jpg", {240, 400}},
                            {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                            {"bt_atras.png", {40, 764}, {1, 1}, 1},
                            {"power_01_marcado.png", {100, 620}},
                            {"power_02_marcado.png", {240, 620}},
                            {"power_03_marcado.png", {380, 620}},
                            {"bt_verde.png", {240, 200}},
                        });
    const Node& video = app.find(picture("bt_verde.png"));
    const Node& caption = app.find(text("ver_video"));
    // The caption lies on its button, from the button's lower left.
    const engine::Vec2 onScreen =
        video.position() + caption.position() - engine::Vec2{video.size().width / 2, video.size().height / 2};
    // At a scale of 1, a button 100 wide at x 240 has its left edge at 190, and a caption at 50 on
    // it comes out at 240 again.
    EXPECT_FLOAT_EQ(onScreen.x / escalaX, 240);
    EXPECT_FLOAT_EQ(onScreen.y / escalaY, 202);
    EXPECT_EQ(placementOf(caption).size, 26);
}

} // namespace
} // namespace kwizendor
