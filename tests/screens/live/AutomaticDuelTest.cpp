/*
 * Lets a live search run without a rival until the automatic opponent takes over, then plays whole
 * duels against it. The fixture edits the server's answer before the search begins, so the
 * opponent's success rate is settled when the questions are fetched. The remaining cases make that
 * fetch fail, at the start or at a rematch, and check what the screen is left showing.
 */
#include "LiveTest.h"
#include "server/HousePlayers.h"

namespace kwizendor {
namespace {

using namespace support;

struct AutomaticDuel : LiveTest {
    void start(int successRate) {
        // The tests count on 99 giving the opponent all 20 answers and -1 giving it none, which
        // makes the totals exact: 4 x 4 = 16 against 20, then 4 x 5 = 20 against 0.
        app.network().edit(QUESTIONS, [=](engine::ValueMap& duel) { duel["media"] = successRate; });
        searchLiveDuel(app);
        app.advance(4.5s);
        EXPECT_TRUE(waiting());
        app.advanceUntil([&] { return app.showing<PantallaDueloPregAuto>(); }, 10s);
    }

    void playToTheEnd(int rightInEachRound) {
        for (int round = 0; round < 4; ++round) {
            app.tap(text("jugar"));
            answerSet(app, rightInEachRound, 5 - rightInEachRound);
            app.advanceUntil([&] { return !app.sees(text("tu")[1]); }, 34s);
        }
        app.settle();
    }
};

TEST_F(AutomaticDuel, StartsAfterTheWaitAndPlaysToItsEndAndARematch) {
    start(99);
    EXPECT_FALSE(rival.enterRoom());
    const engine::Value request = app.network().lastSent(QUESTIONS);
    EXPECT_TRUE(server::isHouse(request["idJugador2"].asInt()));
    EXPECT_TRUE(app.sees(literal(request["nombreContrincante"].asText())));

    playToTheEnd(4);
    EXPECT_EQ(totals(), "16-20");
    EXPECT_TRUE(app.sees(text("perdido")));
    EXPECT_EQ(app.network().lastSent(RESULT)["ganador"], request["idJugador2"]);
    EXPECT_EQ(app.network().lastAnswer(RESULT)["correcto"].asText(), "true");

    app.tap(text("revancha"));
    // Entry 0 is the first duel's request and entry 1 the rematch's; both must name the same house
    // player.
    EXPECT_EQ(app.network().sent(QUESTIONS).at(1)["idJugador2"], request["idJugador2"]);
    EXPECT_EQ(totals(), "0-0");
    app.pressBack();
    expectWayOut("salir_partida");
}

TEST_F(AutomaticDuel, ARematchThatFailsOrIsCancelledOpensNoFifthRound) {
    start(-1);
    playToTheEnd(5);
    EXPECT_EQ(totals(), "20-0");

    // Held answers keep the request pending, so the cancel comes first and the questions arrive
    // for a rematch already called off.
    app.network().setHeld(true);
    app.tap(text("revancha"));
    app.tap(text("cancelar"));
    app.network().setHeld(false);
    app.settle();

    app.network().clearRules();
    app.network().drop(QUESTIONS);
    app.tap(text("revancha"));
    expectWaitEnded("ERROR_CONEXION");
    app.advance(12s);
    EXPECT_TRUE(app.sees(text("ganado")));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(AutomaticDuel, AFailedStartLeavesTheScreenIdleInSilenceUntilTheTwentyFirstFailure) {
    app.network().drop(QUESTIONS);
    searchLiveDuel(app);
    for (int failure = 1; failure <= 20; ++failure) {
        app.advance(15s);
        ASSERT_TRUE(app.showing<PantallaNuevaPartida>());
        const auto* screen = app.screen<Alertas>();
        ASSERT_FALSE(screen->hayPopup || screen->hayCargando || screen->hayPopupLobby) << "failure " << failure;
        EXPECT_EQ(posts(QUESTIONS), static_cast<std::size_t>(failure)) << "nothing is asked for again";
        // The twentieth tap starts the twenty-first search, whose failure is the first to be
        // shown.
        app.tap(text("jugar"));
    }
    app.advance(15s);
    expectWaitEnded("ERROR_CONEXION");
}

} // namespace
} // namespace kwizendor
