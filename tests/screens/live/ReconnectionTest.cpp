/*
 * Plays live duels between the app and a scripted rival, cuts the link of one or the other at a
 * chosen moment, and checks what the player is told, what the rival receives and which result is
 * reported. The tests advance the app's clock by hand, so a cut, a return or a departure falls on
 * a known side of the ten seconds allowed to the own link or the fifteen allowed to the rival. The
 * fixtures build on LiveTest; the second one runs a single body over a table of departures.
 */
#include "LiveTest.h"

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;

struct Reconnection : LiveTest {
    // The short advance lets the app notice the loss, so a caller can look for the alert straight
    // away. Anything the rival does next happens while the app is cut off.
    void cutOwnLink() {
        client().disconnect();
        app.advance(0.4s);
    }
};

TEST_F(Reconnection, ALinkCutInMidRoundComesBackAndNoAnswerIsLost) {
    startAsSecond();
    openRound();
    rival.answer(0, 1);
    answerSet(app, 2);
    cutOwnLink();
    EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    // Sent while the app is cut off, so it has to reach the app after the return. The final 4-3
    // needs it: 2 + 2 for the player, 1 + 2 for the rival.
    rival.answer(0, 2, 2);

    app.advance(1s);
    EXPECT_EQ(rival.received(EVENTO_REJOIN).size(), 1U);
    answerSet(app, 2, 1);
    app.advance(15s);
    EXPECT_EQ(totals(), "4-3");
    // Five answers make up one round. Fewer would mean that one was lost in the cut, more that one
    // was sent again.
    EXPECT_EQ(rival.received(EVENTO_RESPUESTA_PREGUNTA).size(), 5U);
}

TEST_F(Reconnection, ADuelThatEndsWithoutALinkStillDeliversItsLastAnswer) {
    startAsMaster();
    playRounds({{5, 0}, {5, 0}, {5, 0}});
    openRound();
    rival.answer(3, 5);
    answerSet(app, 4);
    app.advance(14s);
    cutOwnLink();
    app.advance(3s);
    // Four rounds of five answers make 20, including those of the round in which the link went.
    // The totals add up as 5 + 5 + 5 + 4 = 19 and 0 + 0 + 0 + 5 = 5.
    EXPECT_EQ(rival.received(EVENTO_RESPUESTA_PREGUNTA).size(), 20U);
    EXPECT_EQ(totals(), "19-5");
    EXPECT_TRUE(client().offline());
}

TEST_F(Reconnection, ARelayThatStaysAwayIsGivenUpAfterTenSeconds) {
    startAsMaster();
    app.stopRelay();
    // 9.8 seconds stay just inside the limit and the next 0.5 pass it, which pins the limit from
    // both sides.
    app.advance(9.8s);
    EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    app.advance(0.5s);
    expectWayOut("usuario_desconexion");
}

TEST_F(Reconnection, ComingBackToAnEmptyRoomLeadsOut) {
    startAsMaster();
    cutOwnLink();
    rival.leave();
    app.advance(10s);
    expectWayOut("usuario_desconexion");
}

TEST_F(Reconnection, ComingBackWhileTheRivalIsAwayWaitsForTheRival) {
    startAsMaster();
    cutOwnLink();
    rival.dropLink();
    app.advance(2s);
    EXPECT_TRUE(app.sees(text("usuario_perdido_conexion")));
}

TEST_F(Reconnection, TheCountdownPausesWhileTheRivalIsAway) {
    startAsSecond();
    app.touch(text("jugar"));
    app.advance(3.5s);
    rival.dropLink();
    // Fourteen seconds keep the rival's seat, as giving up comes at fifteen. They would also have
    // used up the countdown had it run on, yet 7 still stands after the return.
    app.advance(14s);
    EXPECT_TRUE(app.sees(text("usuario_perdido_conexion")));

    rival.comeBack();
    EXPECT_TRUE(app.sees(text("usuario_reconexion")));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.sees(literal("7")));
    app.advance(8s);
    EXPECT_TRUE(app.sees(picture("cajon_respuesta.png")));
}

TEST_F(Reconnection, ARivalWhoComesBackTooLateDoesNotReviveTheDuel) {
    startAsSecond();
    rival.dropLink();
    app.advance(15s);
    EXPECT_TRUE(app.sees(text("usuario_desconexion")));
    rival.comeBack();
    // The late return is announced, but its alert leads out of the duel and not back into it.
    expectWayOut("usuario_reconexion");
}

TEST_F(Reconnection, ADuelThatOpensWithoutARivalOrALinkLeadsOut) {
    app.open(PantallaDueloPregReal::createScene({}));
    app.advance(1.5s);
    expectWayOut("usuario_desconexion");

    // With the search done first there is a link but still no rival, so the alert differs and
    // comes without any wait.
    searchLiveDuel(app);
    app.open(PantallaDueloPregReal::createScene({}));
    expectWayOut("contrario_salido");
}

TEST_F(Reconnection, ADuelThatOpensWithoutALinkConnectsAndTakesItsSeatOrSaysAtOnceThatItIsGone) {
    // Seats the app in the master's room, then cuts the link before the duel screen opens, so that
    // the screen itself has to reconnect. The ASSERT leaves this lambda alone; the test around it
    // goes on.
    const auto openCut = [this](LiveRival& master) {
        master.openRoom();
        searchLiveDuel(app);
        ASSERT_TRUE(master.hasCompany());
        cutOwnLink();
        app.open(PantallaDueloPregReal::createScene({}));
        EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    };
    openCut(rival);
    app.advance(1.5s);
    EXPECT_EQ(rival.received(EVENTO_REJOIN).size(), 1U);
    EXPECT_FALSE(app.screen<Alertas>()->hayPopup);
    EXPECT_EQ(std::ranges::count(app.logLines(), "uniendose a partida activa"), 1);
    rival.leave();
    expectWayOut("contrario_salido");

    LiveRival gone(app, "Ido");
    openCut(gone);
    gone.leave();
    app.advance(1.5s);
    EXPECT_TRUE(app.sees(picture("alerta_sin_conexion.png")));
    expectWayOut("usuario_desconexion");

    // A link that goes again before the seat is taken is waited for as any other.
    LiveRival again(app, "Otra");
    openCut(again);
    app.stopRelay();
    app.advance(9.8s);
    EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    app.advance(0.5s);
    expectWayOut("usuario_desconexion");
}

struct Departure {
    const char* name;
    // A pointer to member, so that one test body can run both a deliberate departure and a lost
    // link.
    void (LiveRival::*go)();
    int roundsPlayed;
    const char* alert;
    /// 0 when the duel is not reported.
    int reportedRound;
};

struct RivalGoes : LiveTest, testing::WithParamInterface<Departure> {};

TEST_P(RivalGoes, AndTheDuelCountsFromThreeRoundsOn) {
    const Departure& departure = GetParam();
    startAsSecond();
    for (int round = 0; round < departure.roundsPlayed; ++round)
        playRounds({{4, 5}}, round);
    openRound();
    (rival.*departure.go)();
    // Long enough to pass the fifteen seconds after which a vanished rival is given up.
    app.advance(15.2s);

    EXPECT_EQ(posts(RESULT), departure.reportedRound == 0 ? 0U : 1U);
    if (departure.reportedRound != 0) {
        EXPECT_EQ(app.network().lastSent(RESULT)["ronda"].asInt(), departure.reportedRound);
        // The rival wins although it went: at 4 to 5 a round it leads 15 to 12 after three rounds.
        EXPECT_EQ(app.network().lastSent(RESULT)["ganador"].asInt(), rival.account().id());
        EXPECT_EQ(app.network().lastAnswer(RESULT)["correcto"].asText(), "true");
    }
    expectWayOut(departure.alert);
}

INSTANTIATE_TEST_SUITE_P(Reconnection, RivalGoes,
                         testing::Values(Departure{"LeavesEarly", &LiveRival::leave, 2, "contrario_salido", 0},
                                         Departure{"LeavesLate", &LiveRival::leave, 3, "contrario_salido", 3},
                                         Departure{"VanishesEarly", &LiveRival::dropLink, 2, "usuario_desconexion", 0},
                                         Departure{"VanishesLate", &LiveRival::dropLink, 3, "usuario_desconexion", 5}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace kwizendor
