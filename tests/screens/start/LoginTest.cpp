#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaLogin.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

struct Login : testing::Test {
    void SetUp() override { app.open(PantallaLogin::createScene()); }

    void submit(const std::string& name, const std::string& password) {
        app.fill(field()[0], name);
        app.fill(field()[1], password);
        app.tap(text("jugar"));
    }

    TestApp app;
    Player marta = app.newPlayer("Marta");
};

TEST_F(Login, AWrongPasswordIsSentOnceAndLeavesTheFormUsable) {
    submit("Marta", "not-her-password");
    EXPECT_TRUE(app.sees(text("error_login")));
    EXPECT_EQ(app.network().sent("login").size(), 1U);

    app.tap(text("aceptar"));
    submit(" Marta ", Player::PASSWORD);
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(Jugador::id(), marta.id());
}

TEST_F(Login, AnUnreachableServerIsTriedTwentyOneTimes) {
    app.network().drop("login");
    submit("Marta", Player::PASSWORD);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    EXPECT_EQ(app.network().sent("login").size(), 21U);
    EXPECT_FALSE(Jugador::haEntrado());
}

} // namespace
} // namespace kwizendor
