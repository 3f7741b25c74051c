#include "engine/TextField.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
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

TEST_F(Login, BlankFieldsAreNotSentAndTheBackKeyClosesTheAlertBeforeItLeaves) {
    submit("   ", Player::PASSWORD);
    EXPECT_TRUE(app.sees(text("error_campos")));
    EXPECT_TRUE(app.network().sent("login").empty());

    app.pressBack();
    EXPECT_EQ(app.findAll(field()).size(), 2U);
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaEntrada>());
}

TEST_F(Login, TheReturnKeyOnlyEndsTheEditing) {
    app.fill(field()[0], "marta");
    app.press(engine::Key::Return);
    app.type("typed after return");
    app.fill(field()[1], Player::PASSWORD);
    app.press(engine::Key::Return);
    EXPECT_TRUE(app.network().sent("login").empty());
    EXPECT_EQ(static_cast<engine::TextField&>(app.find(field()[0])).text(), "marta");

    app.tap(text("jugar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(Jugador::nombre(), "Marta");
}

TEST(PasswordRecovery, SendsTheTrimmedFieldsOnceAndStaysOpen) {
    constexpr const char* ACTION = "recuperar_contrasena_con_correo";
    for (const auto& [language, code] :
         {std::pair{engine::Language::Spanish, "es"}, {engine::Language::German, "en"}}) {
        TestApp app({.locale = {language, ""}});
        app.open(PantallaLogin::createScene());
        app.tap(text("recupera"));
        const auto expectAlert = [&app](const char* key) {
            app.tap(text("aceptar"));
            EXPECT_TRUE(app.sees(text(key))) << key;
            app.tap(text("aceptar"));
        };

        app.fill(field()[0], " Marta ");
        expectAlert("error_campos");
        app.fill(field()[1], " m@example.com ");
        app.network().drop(ACTION, 1);
        expectAlert("ERROR_CONEXION");
        app.network().answer(ACTION, {});
        expectAlert("texto_recuperar_pass");

        const engine::Value request = app.network().lastSent(ACTION);
        EXPECT_EQ(request["nombre"], "Marta");
        EXPECT_EQ(request["mail"], "m@example.com");
        EXPECT_EQ(request["idioma"], code);
        app.tap(picture("bt_atras.png"));
        EXPECT_TRUE(app.showing<PantallaLogin>());
    }
}

} // namespace
} // namespace kwizendor
