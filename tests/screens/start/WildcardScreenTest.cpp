#include "screens/game/PantallaComodines.h"
#include "screens/lobby/PantallaPrincipal.h"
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
    app.host().script("mostrarVideo", "quitarCargando");
    for (const char* count : {"3", "6"}) {
        app.tap(text("ver_video"));
        EXPECT_FALSE(app.sees(text("cargando")));
        bridge::bridge().reply("videoCerrado", engine::ValueMap{{"terminado", true}});
        bridge::bridge().reply("videoCerrado", engine::ValueMap{{"terminado", true}});
        app.settle();
        EXPECT_TRUE(app.sees(text("tienes_comodines", count)));
    }
    EXPECT_EQ(Jugador::comodines(), 6);
}

TEST_F(WildcardScreen, AnyOtherOutcomeAddsNothing) {
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("error_video")));
    app.pressBack();

    app.host().script("mostrarVideo", "videoCerrado", engine::ValueMap{{"terminado", false}});
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("error_video_no_terminado")));
    app.pressBack();

    app.host().script("mostrarVideo", "videoCerrado", true);
    app.tap(text("ver_video"));
    EXPECT_TRUE(app.sees(text("tienes_comodines", "0")));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

} // namespace
} // namespace kwizendor
