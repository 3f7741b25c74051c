/*
 * Signs up through the form that SetUp reaches from the entry screen, and checks the request, the
 * stored player and the alerts. submit fills as many fields as it gets texts, in the order name,
 * password, repeated password and mail.
 */
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* ACTION = "crear_usuario_sin_correo";

struct SignUp : testing::Test {
    void SetUp() override {
        app.open(PantallaEntrada::createScene());
        app.tap(text("texto_crear"));
    }

    void submit(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            app.fill(field()[i], texts[i]);
        app.tap(text("jugar"));
    }

    TestApp app;
};

TEST_F(SignUp, StoresTheNameThatWasSent) {
    // Two letters, yet four bytes in UTF-8: this name passes the length check that "ab " fails
    // below.
    submit({" ñé ", "secret-1234 ", " secret-1234", " n@example.com "});
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(app.network().lastSent(ACTION)["pass"], "secret-1234");
    EXPECT_EQ(Jugador::nombre(), "ñé");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO), "n@example.com");
    EXPECT_EQ(Jugador::id(), app.network().lastAnswer(ACTION)["idUsuario"].asInt());
}

TEST_F(SignUp, NamesTheFirstThingWrongAndSendsOnlyWhatPassesItsChecks) {
    struct Case {
        std::vector<std::string> texts;
        const char* alert;
        std::size_t sent;
    };
    app.newPlayer("Marta");
    // Each row passes the checks that stop the rows above it. The counts add up over the loop, so
    // the one row that reaches the server comes last.
    for (const Case& c : std::vector<Case>{
             {{"ab", "one", " "}, "error_campos", 0},
             {{"ab ", "one", "two"}, "error_usuario_corto_largo", 0},
             {{"abc", "one", "One"}, "pass_distintas", 0},
             {{"Marta", "another-1234", "another-1234"}, "error_crear_usuario_existe_usuario", 1},
         }) {
        submit(c.texts);
        EXPECT_TRUE(app.sees(text(c.alert))) << c.alert;
        EXPECT_EQ(app.network().sent(ACTION).size(), c.sent);
        app.tap(text("aceptar"));
    }
    EXPECT_FALSE(Jugador::haEntrado());
}

TEST_F(SignUp, SurvivesTwentyLostAnswers) {
    // The twenty-first attempt gets its answer, and the name taken by an earlier one must not
    // count against it.
    app.network().loseAnswer(ACTION, 20);
    submit({"Marta", Player::PASSWORD, Player::PASSWORD});
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

} // namespace
} // namespace kwizendor
