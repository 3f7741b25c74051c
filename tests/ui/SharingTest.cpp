/*
 * Follows a share from the login through the linking of the account on the server to the host's
 * own share call. The host's answers are scripted and the server's are set by the network, so each
 * step can be made to fail. A stored idFB lets a later share skip the login and the linking.
 */
#include "UiTest.h"
#include "engine/Files.h"

namespace kwizendor {
namespace {

struct Sharing : UiTest {
    void share() {
        screen().compartir();
        app.settle();
    }
    // Makes the host answer loginFB by calling loginFBCompleto with an account's id and mail.
    void acceptLogin() {
        app.host().script("loginFB", "loginFBCompleto", engine::ValueMap{{"idFB", "77"}, {"email", "m@example.com"}});
    }
};

TEST_F(Sharing, TheFirstShareLinksAnAccountAndTheNextDoesNot) {
    acceptLogin();
    app.network().answer("guardar_id_fb", {{"idFB", "77"}});
    share();
    // The first share has stored the id, so this one goes straight to the host: one login but two
    // shares in all.
    share();

    const engine::Value link = app.network().lastSent("guardar_id_fb");
    EXPECT_EQ(link["idUsuario"], me.id());
    EXPECT_EQ(link["mail"], "m@example.com");
    EXPECT_EQ(Jugador::idFB(), "77");
    EXPECT_EQ(app.host().sent("loginFB").size(), 1U);
    EXPECT_EQ(app.host().sent("compartirFBcaptura").size(), 2U);
    EXPECT_TRUE(engine::Files::exists(Utilidades::getFilePath("kwizendor_screenshot.png")));
    EXPECT_FALSE(screen().hayCargando);
}

TEST_F(Sharing, AFailedLoginEndsInAnAlertAndSharesNothing) {
    // Fails at three points in turn: no scripted login, a login whose answer is no map, and a lost
    // linking request. LOGANDO_FB has to be down again each time.
    const auto expectAlert = [this](const char* key) {
        share();
        EXPECT_TRUE(app.sees(text(key)));
        EXPECT_FALSE(Constantes::LOGANDO_FB);
        app.tap(text("aceptar"));
        EXPECT_EQ(takeEvents(), Events{"cancel"});
    };
    expectAlert("error_fb");
    app.host().script("loginFB", "loginFBCompleto", "not a map");
    expectAlert("error_fb");
    acceptLogin();
    app.network().drop("guardar_id_fb");
    expectAlert("ERROR_CONEXION");

    // The first two failures never reach the server, and the third is not sent again.
    EXPECT_EQ(app.network().sent("guardar_id_fb").size(), 1U);
    EXPECT_EQ(Jugador::idFB(), "");
    EXPECT_TRUE(app.host().sent("compartirFBcaptura").empty());
}

TEST_F(Sharing, AnEmptyAnswerAsksForANewLogin) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, "77");
    // The host answers without a value here, which must lead to a login although an id is stored.
    app.host().script("compartirFBcaptura", "compartidoCorrecto");
    share();
    EXPECT_EQ(app.host().sent("loginFB").size(), 1U);
}

} // namespace
} // namespace kwizendor
