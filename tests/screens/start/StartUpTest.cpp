/*
 * Starts the app at its splash and checks which screen follows on a first start, a restart, a
 * notification or a return from the background. app.host() records the calls made to the platform
 * and plays scripted replies, while BDLocal holds the stored flags. Tests that begin at the splash
 * go through passSplash or restart before they look at the screen behind it.
 */
#include "screens/game/PantallaComodines.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaSplash.h"
#include "screens/start/PantallaTutoriales.h"
#include "support/Inventory.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

struct StartUp : testing::Test {
    void passSplash() {
        EXPECT_TRUE(app.showing<PantallaSplash>());
        expectPictures(app, {{"splash.jpg", {240, 400}}});
        app.advanceUntil([this] { return !app.showing<PantallaSplash>(); });
        app.settle();
    }
    void restart() {
        app.restart();
        passSplash();
    }
    void notifyOfTournaments() {
        // The app asks for notifications itself, so this prepares a reply and shows no effect
        // until the next start or return.
        app.host().script("mirarNotificacion", "recibirNotificacion",
                          engine::ValueMap{{"PANTALLA_NOTIFICACION", "TORNEO"}, {"ID_TORNEO", "-10000"}});
    }
    bool showsTournaments() const {
        // The main screen alone says nothing about its tab, so the stored tab is checked too.
        return app.showing<PantallaPrincipal>() &&
               BDLocal::getIntForKey(BDLocal::PESTANA_ACTUAL) == BDLocal::PESTANA_TORNEOS;
    }
    void leaveAndReturn() {
        app.goToBackground();
        app.returnToForeground();
    }

    TestApp app;
};

TEST_F(StartUp, AFirstStartLeadsThroughTheTutorialAndTheNextStraightToTheMainScreen) {
    passSplash();
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::PUNTUAR_APP), 50);
    app.drag({600, 640}, {100, 640});
    app.tap(picture("bt_cancel.png"));
    app.waitFor(text("texto_invitado"));
    app.tap(text("texto_invitado"));
    // Nothing has been stored with the host on the first start, so at(0) after the restart belongs
    // to the second.
    EXPECT_TRUE(app.host().sent("guardarUsuario").empty());

    restart();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(app.host().sent("guardarUsuario").at(0)["nombre"], Jugador::nombre());
}

TEST_F(StartUp, TheTutorialAndTheStoredUserComeOnlyOnce) {
    passSplash();
    EXPECT_TRUE(app.showing<PantallaTutoriales>());
    restart();
    restart();
    EXPECT_TRUE(app.showing<PantallaEntrada>());
    const engine::Value nobody = engine::ValueMap{{"id", "0"}, {"nombre", ""}, {"mail", ""}};
    // Comparing the whole list also shows that three starts sent it once.
    EXPECT_EQ(app.host().sent("guardarUsuario"), std::vector{nobody});
}

TEST_F(StartUp, ANotificationIsFollowedAfterTheSplash) {
    app.signInAsGuest();
    notifyOfTournaments();
    restart();
    EXPECT_TRUE(showsTournaments());
}

TEST_F(StartUp, TimeStandsStillInTheBackgroundAndNobodyIsSentOnWithoutSigningIn) {
    app.goToBackground();
    // passSplash begins by expecting the splash, so these five seconds must not have counted.
    app.advance(5s);
    app.returnToForeground();
    passSplash();
    leaveAndReturn();
    EXPECT_TRUE(app.showing<PantallaTutoriales>());
}

TEST_F(StartUp, OnReturnAScreenStaysUnlessANotificationIsPending) {
    app.signInAsGuest();
    app.open(PantallaComodines::createScene());
    leaveAndReturn();
    EXPECT_TRUE(app.showing<PantallaComodines>());

    notifyOfTournaments();
    app.screen<Alertas>()->loginFB();
    leaveAndReturn();
    EXPECT_TRUE(app.showing<PantallaComodines>()) << "a social login leaves the game for a moment";

    // The return after the social login left the notification pending, and this one follows it.
    leaveAndReturn();
    EXPECT_TRUE(showsTournaments());
}

TEST_F(StartUp, OnReturnAScreenWithoutATagOrAStoredResultLeadsToTheMainScreen) {
    app.signInAsGuest();
    // Lets the last check count mirarNotificacion from here on.
    app.host().clearRecord();
    app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Completa));
    leaveAndReturn();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());

    app.open(PantallaComodines::createScene());
    // The wildcard screen stays on a plain return, so it is the stored request that sends the
    // player away.
    BDLocal::setStringForKey(BDLocal::HAY_PETICION, R"({"accion":"toma_jugada"})");
    app.network().answer("toma_jugada", {});
    leaveAndReturn();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_TRUE(app.host().sent("mirarNotificacion").empty());
}

} // namespace
} // namespace kwizendor
