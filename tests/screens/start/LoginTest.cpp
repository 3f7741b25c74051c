/*
 * Drives the login, sign-up and password recovery forms in a test app and compares what they send,
 * show and open. The Login fixture registers Marta and opens the login scene, and submit fills
 * both fields by position before it taps the button. app.network() records requests by action and
 * can drop or answer them, so a test counts attempts as well as looking at the screen. The layout
 * test opens the three forms in turn and holds them against a table of design coordinates.
 */
#include "engine/TextField.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaLogin.h"
#include "screens/start/PantallaNuevoUsuario.h"
#include "screens/start/PantallaRecuperarClave.h"
#include "support/Inventory.h"
#include "support/Layout.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

struct Login : testing::Test {
    void SetUp() override { app.open(PantallaLogin::createScene()); }

    // A refusal leaves its alert open, and the caller has to close it before it submits again.
    void submit(const std::string& name, const std::string& password) {
        app.fill(field()[0], name);
        app.fill(field()[1], password);
        app.tap(text("jugar"));
    }

    TestApp app;
    // Must stay below app, whose newPlayer makes her: members are initialised in the order of
    // their declaration.
    Player marta = app.newPlayer("Marta");
};

TEST_F(Login, AWrongPasswordIsSentOnceAndLeavesTheFormUsable) {
    submit("Marta", "not-her-password");
    EXPECT_TRUE(app.sees(text("error_login")));
    // A refusal is an answer, so it is not tried again as a lost connection is.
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
    // The first attempt and twenty repeats.
    EXPECT_EQ(app.network().sent("login").size(), 21U);
    EXPECT_FALSE(Jugador::haEntrado());
}

TEST_F(Login, BlankFieldsAreNotSentAndTheBackKeyClosesTheAlertBeforeItLeaves) {
    // Three spaces count as blank, though the string is not empty.
    submit("   ", Player::PASSWORD);
    EXPECT_TRUE(app.sees(text("error_campos")));
    EXPECT_TRUE(app.network().sent("login").empty());

    app.pressBack();
    // Both fields are still there after the first press, so it closed the alert and not the form.
    EXPECT_EQ(app.findAll(field()).size(), 2U);
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaEntrada>());
}

TEST_F(Login, TheReturnKeyOnlyEndsTheEditing) {
    app.fill(field()[0], "marta");
    app.press(engine::Key::Return);
    // Nothing is being edited by now, so this text must not reach the name.
    app.type("typed after return");
    app.fill(field()[1], Player::PASSWORD);
    app.press(engine::Key::Return);
    EXPECT_TRUE(app.network().sent("login").empty());
    EXPECT_EQ(static_cast<engine::TextField&>(app.find(field()[0])).text(), "marta");

    app.tap(text("jugar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    // The name is stored as the account spells it, not as it was typed.
    EXPECT_EQ(Jugador::nombre(), "Marta");
}

TEST(PasswordRecovery, SendsTheTrimmedFieldsOnceAndStaysOpen) {
    constexpr const char* ACTION = "recuperar_contrasena_con_correo";
    // German has no code of its own here and is sent as "en".
    for (const auto& [language, code] :
         {std::pair{engine::Language::Spanish, "es"}, {engine::Language::German, "en"}}) {
        // The locale is given when the app is made, so each language gets a new one.
        TestApp app({.locale = {language, ""}});
        app.open(PantallaLogin::createScene());
        app.tap(text("recupera"));
        // The first tap submits the form and the second closes the alert, which leaves the form
        // ready for the next round.
        const auto expectAlert = [&app](const char* key) {
            app.tap(text("aceptar"));
            EXPECT_TRUE(app.sees(text(key))) << key;
            app.tap(text("aceptar"));
        };

        app.fill(field()[0], " Marta ");
        expectAlert("error_campos");
        app.fill(field()[1], " m@example.com ");
        // One lost request is enough for the alert: unlike the login, this action is not repeated.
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

TEST_F(Login, EachFormPlacesItsTextsPicturesAndFieldsAsItsLayoutSays) {
    // Labels and buttons stand 30 design pixels above their lines.
    const float above = 30 / escalaY;
    // Takes the height of the line, not of the label: label(610) stands at 640 when escalaY is 1.
    const auto label = [&](float y) -> Placement {
        return {.at = {240, y + above}, .size = 30, .colour = engine::BLACK, .box = {440, 50}};
    };
    const Placement title{.at = {240, 700}, .size = 30, .colour = engine::BLACK};
    const auto frame = [](float y, float stretch) -> std::vector<Pictured> {
        return {{"fondo.jpg", {240, 400}},
                {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                {"bt_atras.png", {40, 764}, {1, 1}, 1},
                {"sec_reja_5_jug.png", {240, y}, {1, stretch}}};
    };
    const auto with = [](std::vector<Pictured> pictures, std::vector<Pictured> more) {
        pictures.insert(pictures.end(), more.begin(), more.end());
        return pictures;
    };
    // Fields are given by height alone, since each box is 440 by 50 at x 240. labels must not be
    // empty, as its front names the case in the trace.
    struct Case {
        std::function<Escena()> scene;
        std::vector<Placed> labels;
        std::vector<Pictured> pictures;
        std::vector<float> fields;
    };
    const Case cases[] = {
        {PantallaLogin::createScene,
         {{text("acceder_cuestinos"), title},
          {text("login_sin_correo"), label(610)},
          {text("clave")[0], label(480)},
          // Its line ends at the recovery button.
          {text("t_recuperar_pass"),
           {.at = {136, 250 + above}, .size = 30, .colour = engine::BLACK, .box = {232, 50}}}},
         with(frame(485, 2.1F), {{"bt_verde.png", {240, 350 + above}}, {"bt_rojo.png", {360, 285}}}),
         {590, 460}},
        {PantallaNuevoUsuario::createScene,
         {{text("texto_crear"), title},
          {text("usuario")[0], label(610)},
          {text("clave")[0], label(490)},
          {text("clave_repetir")[0], label(370)},
          {text("correo"), label(250)}},
         with(frame(420, 2.7F), {{"bt_verde.png", {240, 130 + above}}}),
         {590, 470, 350, 230}},
        {PantallaRecuperarClave::createScene,
         {{text("t_recuperar_pass"), title},
          {text("login_sin_correo"), label(610)},
          {text("correo_desc_mail_rec")[0], label(480)}},
         with(frame(520, 1.8F), {{"bt_verde.png", {240, 335 + above}}}),
         {590, 460}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.labels.front().label.description);
        app.open(each.scene());
        expectPlaced(app, each.labels);
        // Each edit box carries its own ground.
        std::vector<Pictured> pictures = each.pictures;
        // {220, 25} is the middle of a 440 by 50 box.
        pictures.insert(pictures.end(), each.fields.size(), {"campo_input.jpg", {220, 25}, {1, 1}, -1});
        expectPictures(app, pictures);
        for (std::size_t i = 0; i < each.fields.size(); ++i) {
            const Node& box = app.find(field()[i]);
            EXPECT_EQ(box.position(), engine::Vec2(Punto{240, each.fields[i]})) << "field " << i;
            EXPECT_EQ(box.size(), engine::Size(Caja{440, 50})) << "field " << i;
        }
    }
}

} // namespace
} // namespace kwizendor
