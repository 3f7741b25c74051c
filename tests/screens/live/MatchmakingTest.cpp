/*
 * Covers the way from a search or an invitation to an opened duel, and the ways it can end before
 * that. Whoever creates the room is the master, who waits for the other to enter and announce
 * itself, fetches the questions and sends the start; the second player announces itself and waits
 * for that start. The tests pull these steps apart by holding or dropping the server's answers,
 * cutting the rival's link or stopping the relay. In the Invitation fixture the rival is the
 * creator.
 */
#include "LiveTest.h"

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;

using Matchmaking = LiveTest;

TEST_F(Matchmaking, TheRoomsCreatorFetchesTheDuelAndSendsItWithoutItsSecrets) {
    startAsMaster();
    ASSERT_TRUE(app.showing<PantallaDueloPregReal>());
    EXPECT_TRUE(app.sees(literal("Pablo")));

    const engine::Value request = app.network().lastSent(QUESTIONS);
    EXPECT_EQ(request["idJugador2"].asInt(), rival.account().id());
    EXPECT_EQ(request["idioma"].asText(), "en");
    EXPECT_EQ(request["tipo"].asInt(), SALA_ABIERTA);

    // Payload key 4 carries the duel as JSON text. Its opponent's name is written for the
    // receiver, so it says Marta while the player's own screen says Pablo.
    const auto text = rooms::valueOf<std::string>(rival.received(EVENTO_EMPEZAR).at(0).payload, 4);
    EXPECT_EQ(fromJson(text)["nombreContrincante"].asText(), "Marta");
    EXPECT_EQ(text.find(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN)), std::string::npos);
    EXPECT_EQ(text.find("deviceID"), std::string::npos);
}

TEST_F(Matchmaking, TheSecondPlayerTakesOneStartAndNoTokenFromIt) {
    // The extra field travels inside the start, where a rival could put anything; the stored token
    // must stay as it was.
    startAsSecond({{"newToken", "forged"}});
    const auto* duel = app.screen<PantallaDueloPregReal>();
    ASSERT_TRUE(duel);
    EXPECT_EQ(rival.received(EVENTO_UNIDO).size(), 1U);
    EXPECT_NE(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN), "forged");

    openRound();
    // The repeated start and announcement arrive with a set open. An unchanged screen pointer and
    // the open question show that neither began the duel again.
    rival.startDuel(me);
    rival.announce();
    EXPECT_EQ(app.screen<PantallaDueloPregReal>(), duel);
    EXPECT_TRUE(asking());
    EXPECT_EQ(posts(QUESTIONS), 0U);
}

// The rival entered a room the player created, so the player is the master, and a start coming
// from the other side has no effect.
TEST_F(Matchmaking, AStartThatNobodyAskedForIsIgnored) {
    searchLiveDuel(app);
    ASSERT_TRUE(rival.enterRoom());
    rival.startDuel(me);
    EXPECT_TRUE(waiting());
}

TEST_F(Matchmaking, AnUnreadableDuelCountsAsTheRivalLeaving) {
    rival.openRoom();
    searchLiveDuel(app);
    // The text breaks off inside a JSON array, so it cannot be parsed; the wait ends with the same
    // alert as a refusal.
    rival.sendStart("[not json", 7);
    EXPECT_TRUE(app.sees(picture("alerta_borrar_partida.png")));
    expectWaitEnded("rechazo_partida");
}

TEST_F(Matchmaking, QuestionsThatFailPassInSilenceAndTheAutomaticOpponentStillComes) {
    // Only the first request is lost, so the one made later for the automatic opponent gets
    // through.
    app.network().drop(QUESTIONS, 1);
    startAsMaster();
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.screen<Alertas>()->hayPopup);
    EXPECT_TRUE(rival.hasCompany()) << "the rival may still be sent the start";
    EXPECT_EQ(posts(QUESTIONS), 1U) << "nor are they asked for again";
    app.advance(15s);
    EXPECT_TRUE(app.showing<PantallaDueloPregAuto>());
}

TEST_F(Matchmaking, AnInvitationWhoseQuestionsFailedTakesTheFriendsNextJoin) {
    me.ask("nuevo_amigo", {{"idNuevoAmigo", rival.account().id()}});
    // The cancelled search leaves the client connected, which is the state the invitation needs
    // here.
    searchLiveDuel(app);
    app.tap(text("cancelar"));
    app.network().drop(QUESTIONS, 1);
    app.tap(picture("bt_amigos_off.png"));
    app.tap(literal("Pablo"));
    const auto asked = [&] {
        return std::ranges::count_if(app.logLines(),
                                     [](const auto& line) { return line.starts_with("modo 3 idioma"); });
    };
    // Taken just before the tap, so earlier log lines with the same beginning do not count.
    const auto before = asked();
    app.tap(text("jugar"));
    EXPECT_EQ(asked(), before + 1) << "the invitation of a connected player says what it asks for";
    ASSERT_TRUE(rival.enterRoom());
    rival.announce();
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.screen<Alertas>()->hayPopup);
    // In an invitation a second announcement asks for the questions again. The first request was
    // the one dropped, so this one opens the duel.
    rival.announce();
    EXPECT_EQ(posts(QUESTIONS), 2U);
    EXPECT_TRUE(app.showing<PantallaDueloPregReal>());
}

TEST_F(Matchmaking, OnTheMainScreenAMastersFailedQuestionsKeepTheRoomAndAreCountedWithItsLoads) {
    app.network().drop(QUESTIONS);
    searchLiveDuel(app);
    app.open(PantallaPrincipal::createScene());
    ASSERT_TRUE(rival.enterRoom());
    for (int failure = 1; failure <= 20; ++failure) {
        // Each announcement makes one request, and the rival stays in the room between them.
        // Twenty failures pass unseen, and the twenty-first shows the alert but still keeps the
        // room.
        rival.announce();
        ASSERT_FALSE(app.screen<Alertas>()->hayPopup) << "failure " << failure;
        ASSERT_TRUE(rival.hasCompany()) << "failure " << failure;
    }
    EXPECT_EQ(posts(QUESTIONS), 20U);
    rival.announce();
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    EXPECT_TRUE(rival.hasCompany());
}

TEST_F(Matchmaking, ARivalWhoDropsOutIsLeftAndTheSearchGoesOnToTheAutomaticOpponent) {
    // Holding the answers leaves the questions pending while the rival drops out, so they arrive
    // for a room already left.
    app.network().setHeld(true);
    startAsMaster();
    rival.dropLink();
    app.network().setHeld(false);
    app.settle();
    EXPECT_TRUE(app.showing<PantallaNuevaPartida>()) << "the questions that come late open nothing";
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.sees(text("rechazo_partida")));
    EXPECT_FALSE(client().busyWithRoom());
    app.advance(15s);
    EXPECT_TRUE(app.showing<PantallaDueloPregAuto>());
}

TEST_F(Matchmaking, AnInvitationWaitsUnderItsOverlayOnlyOnceConnectedAndInItsRoom) {
    me.ask("nuevo_amigo", {{"idNuevoAmigo", rival.account().id()}});
    app.open(PantallaNuevaPartida::createScene());
    ASSERT_TRUE(client().offline());
    app.tap(picture("bt_duelo_off.png"));
    app.tap(picture("bt_amigos_off.png"));
    app.tap(literal("Pablo"));
    app.tap(text("jugar"));
    ASSERT_TRUE(waiting());
    const std::vector<std::string>& log = app.logLines();
    const auto connected = std::ranges::find(log, "PANTALLA PRINCIPAL CONECTADO PHOTON partida_real_amigo 1 0");
    // The first overlay line is looked up, so an overlay shown before the connection would fail
    // the comparison of positions below.
    const auto overlay =
        std::ranges::find_if(log, [](const auto& line) { return line.starts_with("Alertas::mostrarAlertaLobby"); });
    ASSERT_NE(connected, log.end());
    EXPECT_GT(overlay, connected);
}

TEST_F(Matchmaking, AJoinDisarmsTheAutomaticOpponentOnTheMaster) {
    app.network().setHeld(true);
    startAsMaster();
    // Long enough for the automatic opponent to have come had the join not stopped it. The single
    // request afterwards shows that it asked for no questions either.
    app.advance(20s);
    app.network().setHeld(false);
    app.settle();
    EXPECT_TRUE(app.showing<PantallaDueloPregReal>());
    EXPECT_EQ(posts(QUESTIONS), 1U);
}

TEST_F(Matchmaking, AJoinDisarmsTheAutomaticOpponentOnTheSecondPlayer) {
    rival.openRoom();
    searchLiveDuel(app);
    // The room's creator stays silent for longer than a search waits for the automatic opponent,
    // and its late start must still be taken.
    app.advance(20s);
    rival.startDuel(me);
    EXPECT_TRUE(app.showing<PantallaDueloPregReal>());
}

TEST_F(Matchmaking, ACancelledSearchDoesNotHijackALaterInvitation) {
    me.ask("nuevo_amigo", {{"idNuevoAmigo", rival.account().id()}});
    searchLiveDuel(app);
    app.tap(text("cancelar"));
    EXPECT_FALSE(rival.enterRoom());

    app.tap(picture("bt_amigos_off.png"));
    app.tap(literal("Pablo"));
    app.tap(text("jugar"));
    // If the cancelled search had left its timer running, the automatic opponent would have come
    // by now.
    app.advance(20s);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(app.network().lastSent("aviso_partida_tiempo_real")["idJugador2"].asInt(), rival.account().id());

    ASSERT_TRUE(rival.enterRoom());
    EXPECT_EQ(rooms::valueOf<std::string>(rival.room().properties, PROPIEDAD_NOMBRE), "pablo");
    // An announcement from a player who was not invited must cause no request; the invited
    // friend's own, sent next, opens the duel.
    rival.announceAs(app.newPlayer("Intruso"));
    EXPECT_EQ(posts(QUESTIONS), 0U);
    rival.announce();
    EXPECT_TRUE(app.showing<PantallaDueloPregReal>());
    EXPECT_EQ(app.network().lastSent(QUESTIONS)["tipo"].asInt(), SALA_DIRIGIDA);
}

TEST_F(Matchmaking, ASearchCancelledWhileConnectingNeverStarts) {
    // Used directly, without the screen's buttons, so that the cancel follows the search with no
    // time in between. The connection still completes, but only as far as the lobby.
    BusquedaDuelo search(*app.screen<Alertas>());
    search.buscar("en");
    search.cancelar();
    EXPECT_FALSE(rival.enterRoom());
    EXPECT_TRUE(client().inLobby());
}

TEST_F(Matchmaking, ALostConnectionLeavesTheWaitToItsCancelOrToTheAutomaticOpponent) {
    searchLiveDuel(app);
    app.advance(1s);
    app.stopRelay();
    app.advance(1s);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.host().sent("quitarNotificaciones").empty());
    // With the two seconds before, the search is 16 seconds old. Losing the relay must not stop
    // the timer that brings the automatic opponent.
    app.advance(14s);
    EXPECT_TRUE(app.showing<PantallaDueloPregAuto>());
}

TEST_F(Matchmaking, ALostConnectionUnderTheLoadingOverlayLeavesTheWaitToItsCancel) {
    app.network().setHeld(true);
    startAsMaster();
    // The loading overlay covers the wait while the questions are pending. When the link is lost
    // it has to go, or the cancel button under it could not be used.
    ASSERT_TRUE(app.screen<Alertas>()->hayCargando);
    app.stopRelay();
    app.advance(1s);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.screen<Alertas>()->hayCargando);
    app.tap(text("cancelar"));
    app.network().setHeld(false);
    app.settle();
    const auto* screen = app.screen<Alertas>();
    EXPECT_FALSE(screen->hayPopup || screen->hayCargando || screen->hayPopupLobby);
    EXPECT_TRUE(app.showing<PantallaNuevaPartida>()) << "the questions that come after the cancel open nothing";
}

TEST_F(Matchmaking, ARelayOutOfReachFromTheStartEndsTheWaitWithTheReason) {
    // Stopped before the search, so no connection is ever made. Unlike a link lost later, this
    // ends the wait at once and gives the reason.
    app.stopRelay();
    searchLiveDuel(app);
    app.advance(1s);
    EXPECT_FALSE(app.host().sent("quitarNotificaciones").empty());
    expectWaitEnded("ERROR_CONEXION");
}

TEST_F(Matchmaking, TheBackKeyCallsTheSearchOffWithItsRoom) {
    searchLiveDuel(app);
    app.advance(1s);
    ASSERT_TRUE(waiting() && client().busyWithRoom());
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_FALSE(rival.enterRoom());
    app.advance(15s);
    EXPECT_TRUE(app.showing<PantallaPrincipal>()) << "nor does the automatic opponent come";
}

// The rival's invitation, and the room it waits in, exist before each test lets the game notice
// them, either by a restart or by a return from the background.
struct Invitation : LiveTest {
    void SetUp() override { rival.invite(me); }

    bool asked() const { return app.sees(text("invitado_partida_tr", "Pablo")); }
    void restoreWindow() {
        app.goToBackground();
        app.returnToForeground();
        app.settle();
    }
};

TEST_F(Invitation, IsAskedAtTheStartOfTheGameAndLeadsToTheDuel) {
    app.restart();
    app.waitFor(text("invitado_partida_tr", "Pablo"));
    EXPECT_TRUE(app.sees(picture("alerta_nueva_partida.png")));
    app.tap(text("aceptar"));
    // Payload key 1 names the player who joined, which lets the friend tell who has accepted.
    EXPECT_EQ(rooms::valueOf<int>(rival.received(EVENTO_UNIDO).at(0).payload, 1), me.id());
    rival.startDuel(me);
    EXPECT_TRUE(app.showing<PantallaDueloPregReal>());
}

TEST_F(Invitation, DecliningLeavesTheRoom) {
    restoreWindow();
    ASSERT_TRUE(asked());
    // The start arrives while the question is still open, so it must not open the duel before the
    // player has accepted.
    rival.startDuel(me);
    app.tap(text("cancelar"));
    EXPECT_FALSE(rival.hasCompany());
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(Invitation, WaitsForAnotherPopupToClose) {
    // Makes another popup appear on the return to the game, so the invitation has to wait behind
    // it while the room is kept.
    BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, 0);
    restoreWindow();
    ASSERT_FALSE(asked());
    app.pressBack();
    EXPECT_TRUE(asked());
    EXPECT_TRUE(rival.hasCompany());
}

TEST_F(Invitation, OneThatWasWithdrawnPassesInSilence) {
    // The friend is gone before the game looks for the invitation, so there is nothing to ask and
    // no connection is kept.
    rival.leave();
    restoreWindow();
    EXPECT_TRUE(app.sees(text("nueva_partida")));
    EXPECT_TRUE(client().offline());
}

TEST_F(Invitation, AcceptingAfterTheFriendHasLeftSaysSo) {
    restoreWindow();
    rival.leave();
    app.tap(text("aceptar"));
    expectWaitEnded("rechazo_partida");
}

TEST_F(Invitation, AFriendWhoDropsOutAfterTheAcceptanceIsLeftAndNotAwaitedForEver) {
    restoreWindow();
    app.tap(text("aceptar"));
    rival.dropLink();
    // The room is given up as soon as the link drops, but the message comes only when the sixty
    // seconds of waiting are over.
    EXPECT_FALSE(client().busyWithRoom());
    EXPECT_FALSE(app.sees(text("rechazo_partida")));
    app.advance(60s);
    expectWaitEnded("rechazo_partida");
}

// Here the friend stays connected and simply sends no start; the same sixty seconds bound the
// wait.
TEST_F(Invitation, AFriendWhoNeverStartsIsNotAwaitedForEver) {
    restoreWindow();
    app.tap(text("aceptar"));
    app.advance(60s);
    expectWaitEnded("rechazo_partida");
}

} // namespace
} // namespace kwizendor
