/*
 * Drives the account screen as a player would, by filling fields and tapping texts, then checks
 * what shows, what local storage holds and what reached the server and the host. A test opens the
 * screen from the menu, submits a form and reads the alert, which has to be closed before the next
 * submit. Logging out and in goes through the app's own screens, so that a changed name or
 * password is proved by using it.
 */
#include "bridge/DesktopHost.h"
#include "engine/TextField.h"
#include "realtime/ObjPhoton.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/settings/Menus.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/start/PantallaEntrada.h"
#include "support/Frame.h"
#include "support/Layout.h"
#include "support/Match.h"

#include <filesystem>
#include <fstream>

namespace kwizendor {
namespace {

constexpr const char* PASSWORD = Player::PASSWORD;

/// Which of the screen's forms.
enum Form : std::size_t { FIRST, PASSWORD_CHANGE };

struct Account : Menus {
    void openAccount() { browse({"ajustes", "usuario"}); }

    // Takes the fields of both forms as one row, three to a form, so PASSWORD_CHANGE fills 1 * 3 +
    // 0 to 1 * 3 + 2, fields 3 to 5. A guest sees a single form of three fields, which is FIRST.
    void submit(Form form, const std::array<std::string, 3>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            app.fill(field()[form * values.size() + i], values[i]);
        app.tap(text("aceptar")[form]);
    }

    /// Closes it too, after which the fields must be back.
    void expectAlert(const std::string& key) {
        EXPECT_TRUE(app.sees(text(key))) << key << " is not among " << app.describe();
        app.pressBack();
        EXPECT_TRUE(app.sees(field()));
    }

    // The row's text contains the player's name, so it is found by the name in use at this moment.
    // A guest gets a warning first and stays signed in until accepting it.
    void logOut() {
        browse({"ajustes"});
        app.tap(text("salir_de_la_cuenta", Jugador::nombre()));
    }

    void logIn(const std::string& name, const std::string& password) {
        app.tap(text("texto_acceder"));
        app.fill(field()[0], name);
        app.fill(field()[1], password);
        app.tap(text("jugar"));
    }

    /// Whether any file of the data folder holds the text, plain or enciphered.
    bool isOnDisk(const std::string& secret) const {
        // Looks at the folder's own entries and doesn't go down into subfolders. The secret
        // mustn't be empty, as an empty text is found in every file.
        for (const auto& entry : std::filesystem::directory_iterator(app.dataFolder())) {
            std::ostringstream content;
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            for (const std::string& form : {secret, Utilidades::encriptar(secret)})
                if (content.str().find(form) != std::string::npos)
                    return true;
        }
        return false;
    }
};

TEST_F(Account, EachLabelFieldAndPictureStandsWhereTheLayoutPutsIt) {
    const auto label = [](float y) -> Placement {
        return {.at = {125, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(300, 80)};
    };
    // Beside a wide field, a label's box keeps its left edge and ends 4 pixels short of the field.
    const auto besideWide = [](float y) -> Placement {
        // A pixel comes to two thirds of a unit here. The plain label's left edge is 125 - 100 =
        // 25, and so is this one's, 86.17 - 61.17. Its right edge is at about 147.33 and the
        // field's left edge at 300 - 150 = 150, which leaves 2.67 units, or 4 pixels.
        return {.at = {86.17F, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(183.5F, 80)};
    };
    const auto expectFields = [this](const std::vector<std::pair<Punto, Caja>>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Node& box = app.find(field()[i]);
            EXPECT_EQ(box.position(), engine::Vec2(fields[i].first)) << "field " << i;
            EXPECT_EQ(box.size(), engine::Size(fields[i].second)) << "field " << i;
        }
    };
    const Caja wide = Caja::enPixeles(450, 80);
    const Caja narrow = Caja::enPixeles(300, 80);
    // The title is drawn after the labels.
    const Placed title{text("usuario")[1],
                       {.at = {240, 765}, .size = 32, .box = {330, 0}, .align = engine::HAlign::Centre, .z = 1}};

    openAccount();
    expectPlaced(app, {title,
                       {text("usuario")[0], besideWide(640)},
                       {text("correo"), besideWide(580)},
                       {text("clave"), besideWide(520)},
                       {text("cambiar_pass"),
                        {.at = {220, 420}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(390, 50)}},
                       {text("clave_anterior"), label(360)},
                       {text("clave_nueva"), label(300)},
                       {text("repetir_pass"), label(240)}});
    expectFields({{{300, 645}, wide},
                  {{300, 585}, wide},
                  {{300, 525}, wide},
                  {{340, 365}, narrow},
                  {{340, 305}, narrow},
                  {{340, 245}, narrow}});
    expectPicturesAmong(app, framed({{"sec_reja_5_jug.png", {240, 420}, {1, 2.8F}},
                                     {"bt_verde.png", {350, 455}},
                                     {"bt_verde.png", {350, 165}}}));

    // Marta stays signed in; with this flag set, the screen opened anew shows the guest's form,
    // with no mail and three narrow fields.
    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO, true);
    openAccount();
    expectPlaced(app, {title,
                       {text("texto_cambiar_usuario"),
                        {.at = {220, 660}, .size = 30, .colour = engine::BLACK, .box = {390, 50}}},
                       {text("usuario")[0], label(580)},
                       {text("clave_nueva"), label(520)},
                       {text("repetir_pass"), label(460)}});
    expectFields({{{340, 585}, narrow}, {{340, 525}, narrow}, {{340, 465}, narrow}});
    expectPicturesAmong(app, framed({{"sec_reja_5_jug.png", {240, 530}, {1, 1.7F}}, {"bt_verde.png", {350, 390}}}));
}

TEST_F(Account, AGuestRegistersLogsOutAndFindsTheSameGamesAfterLoggingIn) {
    // Takes Marta's place in the app; she remains as the rival in the match and as the owner of a
    // name that is taken.
    Player guest = app.signInAsGuest();
    const Match match(Match::DUEL, guest, me);
    openAccount();
    submit(FIRST, {" Nuria ", "", ""});
    expectAlert("ERROR_LOCAL_CAMBIAR_AJUSTES_USU");
    submit(FIRST, {" Nuria ", "one", "two"});
    expectAlert("ERROR_LOCAL_CLAVES_DISTINTAS");
    submit(FIRST, {"Marta", "one", "one"});
    expectAlert("error_crear_usuario_existe_usuario");
    EXPECT_EQ(Jugador::nombre(), guest.name());

    submit(FIRST, {" Nuria ", "one", "one"});
    EXPECT_EQ(Jugador::nombre(), "Nuria");
    EXPECT_TRUE(app.sees(text("cambiar_pass")));

    logOut();
    logIn("Nuria", "one");
    ASSERT_TRUE(app.showing<PantallaPrincipal>());
    // The same id shows that registering kept the guest's account rather than starting a new one,
    // so its match is still listed.
    EXPECT_EQ(Jugador::id(), guest.id());
    EXPECT_EQ(app.network().lastAnswer("datos_principal")["listaJugadasMias"].asList().at(0)["idPartida"].asInt(),
              match.id());
}

TEST_F(Account, AGuestIsWarnedBeforeSigningOutAndCancellingKeepsTheAccount) {
    const Player guest = app.signInAsGuest();
    const std::function<void()> cancellations[] = {[this] { app.tap(text("cancelar")); }, [this] { app.pressBack(); }};
    for (const auto& cancel : cancellations) {
        logOut();
        EXPECT_TRUE(app.sees(text("aviso_salir_invitado")));
        cancel();
        EXPECT_TRUE(app.showing<PantallaAjustes>());
        EXPECT_FALSE(app.sees(text("aviso_salir_invitado")));
        EXPECT_EQ(Jugador::id(), guest.id());
        EXPECT_THAT(app.host().sent("logoutFB"), IsEmpty());
    }
    // Neither cancellation may have told the host anything, so accepting now accounts for the one
    // message.
    logOut();
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaEntrada>());
    EXPECT_FALSE(Jugador::haEntrado());
    EXPECT_EQ(app.host().sent("logoutFB").size(), 1U);
}

TEST_F(Account, LoggingOutLeavesNothingOfTheAccount) {
    const std::string token = BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN);
    // The token serves as a value that is easy to recognise, and the two switches are set to the
    // opposite of their first state, so that a logout that skipped one of them would show.
    BDLocal::setStringForKey(BDLocal::HAY_PETICION, token);
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_TABLERO_CLARO);
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    // Proves that the search can find the token at all; without this, not finding it later would
    // mean nothing.
    ASSERT_TRUE(isOnDisk(token));

    // An answer that is still on its way carries a new token.
    app.network().setHeld(true);
    // The request goes out while answers are held, the logout follows, and then the answer is let
    // through with nobody signed in. Storing its token at that point would bring the account back.
    app.open(PantallaPrincipal::createScene(false));
    logOut();
    app.network().setHeld(false);
    app.settle();

    EXPECT_TRUE(app.showing<PantallaEntrada>());
    EXPECT_THAT(app.host().sent("logoutFB"), ElementsAre(Value(ValueMap{{"idUsuario", me.id()}})));
    for (const char* key : {BDLocal::BD_LOCAL_TOKEN, BDLocal::HAY_PETICION, BDLocal::BD_LOCAL_NOMBRE_USUARIO})
        EXPECT_EQ(BDLocal::getStringForKey(key), "") << key;
    EXPECT_FALSE(isOnDisk(token));
    EXPECT_FALSE(isOnDisk(BDLocal::BD_LOCAL_TOKEN));
    EXPECT_EQ(ObjPhoton::getInstance(), nullptr);
    EXPECT_FALSE(hayTemaClaro());
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));

    app.restart();
    EXPECT_FALSE(Jugador::haEntrado());
}

TEST_F(Account, ANoticeOnItsWayAtLogOutReachesNobody) {
    Player rival = app.newPlayer("Pablo");
    rival.ask("aviso_partida_tiempo_real", {{"idJugador2", me.id()}});
    app.network().setHeld(true);
    // Passing the interval makes the host ask for notices, and the held answer is let through
    // after Marta has left.
    app.host().advance(bridge::DesktopHost::ASKING_INTERVAL);
    logOut();
    app.network().setHeld(false);
    app.settle();

    app.signInAs("Ben");
    // Going away and coming back gives a notice that was kept the chance to reach whoever is
    // signed in now.
    app.goToBackground();
    app.returnToForeground();
    app.settle();
    EXPECT_THAT(app.logLines(), testing::Each(testing::Not(testing::HasSubstr("irPantallaNotificacion"))))
        << "Ben got Pablo's invitation";
}

TEST_F(Account, NameMailAndPasswordChange) {
    openAccount();
    // Éü is two letters but four bytes in UTF-8 and is accepted, while Nu is refused in the next
    // test. The current password in the third field confirms the change.
    submit(FIRST, {" Éü ", " marta@example.com ", PASSWORD});
    expectAlert("MAIL_CAMBIADO");
    EXPECT_EQ(Jugador::nombre(), "Éü");
    submit(PASSWORD_CHANGE, {PASSWORD, "brand-new", "brand-new"});
    expectAlert("CLAVE_CAMBIADA");
    EXPECT_THAT(app.logLines(), testing::Each(testing::Not(testing::HasSubstr("brand-new"))));

    logOut();
    logIn("Éü", "brand-new");
    EXPECT_EQ(Jugador::id(), me.id());
    openAccount();
    EXPECT_EQ(static_cast<const engine::TextField&>(app.find(field()[1])).text(), "marta@example.com");
}

TEST_F(Account, WhatIsRefusedChangesNothing) {
    struct Case {
        Form form;
        std::array<std::string, 3> values;
        std::string alert;
        // Zero means the app refuses by itself; one means it takes the server to tell.
        std::size_t requests = 0;
    };
    // The rows pin the order of the checks. Nu with a bad mail is reported for its name, Nur with
    // the same mail for the mail, and a wrong password comes to light after those, at the server.
    const Case cases[] = {
        {FIRST, {"   ", "a@b.c", PASSWORD}, "error_campos"},
        {FIRST, {"Nuria", "", PASSWORD}, "error_campos"},
        {FIRST, {"Nuria", "a@b.c", " "}, "error_campos"},
        {FIRST, {"Nu", "no mail", PASSWORD}, "error_usuario_corto_largo"},
        {FIRST, {"Nur", "no mail", PASSWORD}, "ERROR_LOCAL_MAIL"},
        {FIRST, {"Nur", "a@b.c", "wrong"}, "srv_clave_incorrecta", 1},
        {PASSWORD_CHANGE, {"", "one", "one"}, "ERROR_LOCAL_CAMBIAR_AJUSTES_USU"},
        {PASSWORD_CHANGE, {PASSWORD, "one", "two"}, "ERROR_LOCAL_CLAVES_DISTINTAS"},
        {PASSWORD_CHANGE, {PASSWORD, PASSWORD, PASSWORD}, "ERROR_LOCAL_MISMA_CLAVE_ANTERIOR"},
        {PASSWORD_CHANGE, {"wrong", "one", "one"}, "srv_clave_incorrecta", 1},
    };
    openAccount();
    for (const Case& each : cases) {
        // Clears what opening the screen or the row before sent, so that the count covers this
        // submit alone.
        app.network().clearRecord();
        submit(each.form, each.values);
        expectAlert(each.alert);
        EXPECT_EQ(app.network().sent().size(), each.requests) << each.alert;
    }
    EXPECT_EQ(Jugador::nombre(), "Marta");
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO), "");
}

} // namespace
} // namespace kwizendor
