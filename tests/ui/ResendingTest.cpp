/*
 * Checks how a screen's request is sent again after a failure, when it gives up and what the
 * player sees meanwhile. Each test tells the network how to treat the action, posts through
 * pedir() and lets time run until the outcome is settled. The callbacks write to the fixture's own
 * events, the popups' events come from takeEvents(), and attempts() counts what has been sent
 * since the record was last cleared. Network rules have to be set before the requests they are
 * meant for get their answers.
 */
#include "UiTest.h"
#include "net/Usuario.h"

namespace kwizendor {
namespace {

constexpr const char* ACTION = Constantes::ACCION_LISTAR_AMIGOS;
constexpr const char* SLOT = BDLocal::HAY_PETICION_REENVIO;

struct Resending : UiTest {
    /// Gives the request's text.
    std::string post(Envio envio, int mark = 0) {
        // The mark makes two requests differ in their text, which is how a stored text can be told
        // from a newer one.
        std::string request = nuevaPeticion<Usuario>(ACTION).set("marca", mark).serialize();
        // Runs on success and notes whether the loading overlay was still up at that moment.
        const auto note = [this](const Usuario&) { events.emplace_back(screen().hayCargando ? "covered" : "clear"); };
        screen().pedir<Usuario>(request, note, std::move(envio));
        return request;
    }
    std::size_t attempts() { return app.network().sent(ACTION).size(); }

    // Not the list behind takeEvents(), which holds the events of the screen and its popups.
    Events events;
};

TEST_F(Resending, PostsTheSameTextUntilItIsAccepted) {
    // One loss, one refusal, then success: three posts, just within the limit of two resends.
    app.network().drop(ACTION, 1);
    app.network().refuse(ACTION, "error_campos", 1);
    post({.reenvios = 2, .alReenviar = [this](const auto& error) { events.emplace_back(error.what()); }});
    app.settle();

    EXPECT_EQ(events, (Events{"ERROR_CONEXION", "error_campos", "clear"}));
    EXPECT_EQ(app.network().sent(ACTION), std::vector(3, app.network().lastSent(ACTION)));
    EXPECT_FALSE(screen().hayPopup);
}

TEST_F(Resending, GivesUpAtItsLimitOrAtAFinalRefusalAndShowsWhy) {
    app.network().refuse(ACTION, "error_campos");
    // With three resends there are 1 + 3 = 4 attempts. If the refusal is among the final ones, the
    // first attempt is also the last.
    for (const auto& [final, expected] : {std::pair{"another", 4U}, {"error_campos", 1U}}) {
        app.network().clearRecord();
        post({.reenvios = 3, .definitivos = {final}});
        app.settle();
        EXPECT_EQ(attempts(), expected);
        EXPECT_TRUE(app.sees(text("error_campos")));
        app.tap(text("aceptar"));
    }
    EXPECT_EQ(takeEvents(), (Events{"cancel", "cancel"}));
    EXPECT_EQ(events, Events{});
}

TEST_F(Resending, RequestsCountApartUnlessTheyShareACounter) {
    app.network().drop(ACTION);
    int shared = 0;
    // Apart, each request has 1 + 3 attempts, 8 together. With a shared counter the two first
    // posts draw on the same three resends: 2 + 3 = 5.
    for (const auto& [counter, expected] : {std::pair<int*, std::size_t>{nullptr, 8}, {&shared, 5}}) {
        app.network().clearRecord();
        post({.reenvios = 3, .contador = counter, .alRendirse = enSilencio});
        post({.reenvios = 3, .contador = counter, .alRendirse = enSilencio});
        app.settle();
        EXPECT_EQ(attempts(), expected);
    }
    EXPECT_FALSE(screen().hayPopup);
}

TEST_F(Resending, AStalledRequestUnderTheOverlayGivesUpWithinNinetySecondsAndOneWithoutSpendsItsCount) {
    app.network().stall(ACTION);
    // Under the overlay the player can do nothing but wait, so time ends the attempts after 2 of
    // the 21 allowed. Without it all 1 + 20 are used.
    for (const auto& [choice, expected] : {std::pair{Cargando::Durante, 2U}, {Cargando::No, 21U}}) {
        app.network().clearRecord();
        const auto start = engine::clock().now();
        post({.reenvios = 20, .cargando = choice});
        app.advanceUntil([this] { return screen().hayPopup; });
        EXPECT_EQ(attempts(), expected);
        const engine::Seconds waited = engine::clock().now() - start;
        if (choice != Cargando::No) {
            EXPECT_LE(waited.count(), 90);
        }
        EXPECT_FALSE(screen().hayCargando);
        EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
        app.tap(text("aceptar"));
    }
}

TEST_F(Resending, AnAnswerOverTheSizeLimitIsFinal) {
    app.network().overflow(ACTION);
    // An answer that is too big would be so again, so neither choice of options resends it.
    for (const Envio& envio : {Envio{.reenvios = 20}, Envio{.reenvios = 20, .soloSinConexion = true}}) {
        app.network().clearRecord();
        post(envio);
        app.settle();
        EXPECT_EQ(attempts(), 1U);
        EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
        app.tap(text("aceptar"));
    }
}

TEST_F(Resending, TheOverlayFollowsTheRequestsChoice) {
    for (const Cargando choice : {Cargando::No, Cargando::Durante, Cargando::SinQuitar}) {
        post({.cargando = choice});
        // Checked before settling, while the request is still under way.
        EXPECT_EQ(screen().hayCargando, choice != Cargando::No);
        app.settle();
    }
    // Durante takes the overlay away before the callback runs, SinQuitar leaves it up, so just the
    // last one is "covered".
    EXPECT_EQ(events, (Events{"clear", "clear", "covered"}));
}

TEST_F(Resending, AStoredTextIsClearedOnlyByItsOwnSuccess) {
    // The first request succeeds and the second is lost. By then the slot holds the second text,
    // which the first one's success must leave alone.
    app.network().answer(ACTION, {}, 1);
    app.network().drop(ACTION, 1);
    post({.guardarEn = SLOT}, 1);
    const std::string newer = post({.guardarEn = SLOT}, 2);
    app.settle();
    EXPECT_EQ(BDLocal::getStringForKey(SLOT), newer);

    post({.guardarEn = SLOT}, 3);
    app.settle();
    EXPECT_EQ(BDLocal::getStringForKey(SLOT), "");
}

TEST_F(Resending, AScreenThatHasGoneHearsNothingButItsStoredTextIsCleared) {
    app.network().setHeld(true);
    post({.guardarEn = SLOT});
    post({.reenvios = 5});
    // A new screen takes the place of the old one while both requests are still held.
    openScreen();
    app.network().answer(ACTION, {}, 1);
    app.network().drop(ACTION);
    app.network().setHeld(false);
    app.settle();

    // Clearing the slot does not depend on the screen that asked; its callbacks, resends and
    // alerts do.
    EXPECT_EQ(BDLocal::getStringForKey(SLOT), "");
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(attempts(), 0U);
    EXPECT_FALSE(screen().hayPopup);
}

} // namespace
} // namespace kwizendor
