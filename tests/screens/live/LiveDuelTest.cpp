/*
 * Plays duels between the game and a simulated rival through the relay, from the first board to
 * the result and the rematch. The game under test is driven by taps and by the clock, the rival by
 * events sent on its own link, so each test chooses the order in which the two sides press play
 * and answer. A round opens when both have pressed or when the countdown ends, and the board's
 * totals, the events the rival received and the posts to the server show the outcome. The Rematch
 * fixture starts from a duel already finished.
 */
#include "LiveTest.h"
#include "rooms/HostileLink.h"
#include "screens/game/PantallaDueloPreg.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;

using LiveDuel = LiveTest;

TEST_F(LiveDuel, FourRoundsAreScoredSentAndReportedByTheMaster) {
    startAsMaster();
    // The player's 5 + 1 + 3 + 4 make 13 and the rival's 2 + 4 + 3 + 0 make 9.
    playRounds({{5, 2}, {1, 4}, {3, 3}, {4, 0}});
    EXPECT_EQ(totals(), "13-9");
    EXPECT_EQ(app.find(text("ganado")).opacity(), 200) << "the result takes the place of the waiting text";
    EXPECT_EQ(count(picture("bt_verde.png")), 1U) << "play becomes the rematch";
    EXPECT_TRUE(app.sees(text("revancha")));
    EXPECT_TRUE(app.sees(picture("bt_juego_chat_off.png")));
    EXPECT_TRUE(client().offline());

    const auto answers = rival.received(EVENTO_RESPUESTA_PREGUNTA);
    ASSERT_EQ(answers.size(), 20U);
    // Twenty answers are four sets of five, so index 5 opens the second round and index 19 closes
    // the fourth. Key 10 holds the round counted from 0, key 11 is 4 at a set's first answer and 0
    // at its last, and key 12 tells whether the answer was right.
    EXPECT_EQ(answers[5].payload, (rooms::Payload{{10, 1}, {11, 4}, {12, true}}));
    EXPECT_EQ(answers[19].payload, (rooms::Payload{{10, 3}, {11, 0}, {12, false}}));
    EXPECT_EQ(posts(STATISTICS), 4U);

    ASSERT_EQ(posts(RESULT), 1U);
    const engine::Value result = app.network().lastSent(RESULT);
    // Four rounds for each of two players give eight entries.
    EXPECT_EQ(result["rondas"].asList().size(), 8U);
    EXPECT_TRUE(result["preguntas"].asList().empty());
    // Asked through the rival's account, so the winner is read from what the server stored and not
    // from what this game sent.
    const engine::Value kept = rival.account().ask("info_partida_duelo_preg", {{"idPartida", result["idPartida"]}});
    EXPECT_EQ(kept["ganador"].asInt(), me.id());

    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(LiveDuel, IsPlayedToItsEndWhileAHostileLinkHoardsRoomsAndSearchesWithLongFilters) {
    // Kept outside the lambda so that room names stay distinct across its calls: eight calls of
    // eight rooms use h0 to h63.
    int created = 0;
    rooms::Properties filter;
    for (int key = 0; key < 16; ++key)
        filter[std::to_string(key)] = key;
    const auto attack = [&] {
        for (int room = 0; room < 8; ++room) {
            // The full cache ends the link, and the next one comes at once.
            rooms::HostileLink hostile(app.relayPort());
            hostile.send(rooms::wire::Create{"Eva", fmt::format("h{}", created++), {filter, {"0", "1"}, 1h, 1min}});
            for (std::uint64_t event = 1; event <= 300; ++event)
                hostile.send(rooms::wire::Raise{event, {.code = 3, .payload = {{1, "x"}}, .cached = true}});
            rooms::HostileLink(app.relayPort()).ask(rooms::wire::JoinRandom{"Eva", filter});
        }
    };

    startAsMaster();
    for (int round = 0; round < 4; ++round) {
        // Runs once while the board waits and once with the set open, so both phases of every
        // round are under load.
        attack();
        openRound();
        attack();
        rival.answer(round, 2, 3);
        answerSet(app, 4, 1);
    }
    EXPECT_EQ(totals(), "16-8");
    EXPECT_EQ(rival.received(EVENTO_RESPUESTA_PREGUNTA).size(), 20U);
    EXPECT_EQ(posts(RESULT), 1U);
}

// Both sides reach 19, so the closing text names neither a win nor a loss. The result is the
// master's to report, and this player is not the master.
TEST_F(LiveDuel, TheSecondPlayerReportsOnlyStatisticsAndATieHasNoWinner) {
    startAsSecond();
    playRounds({{5, 4}, {4, 5}, {5, 5}, {5, 5}});
    EXPECT_TRUE(app.sees(text("partida_terminada")));
    EXPECT_EQ(posts(STATISTICS), 4U);
    EXPECT_EQ(posts(RESULT), 0U);
}

// The player presses alone, so it is the countdown that opens the set: not yet after 10.9 seconds,
// but after 11.1.
TEST_F(LiveDuel, TheCountdownLastsElevenSecondsAndALateStartChangesNothing) {
    startAsMaster();
    app.touch(text("jugar"));
    EXPECT_FALSE(app.sees(text("jugar")));
    app.advance(10.9s);
    EXPECT_FALSE(asking());
    app.advance(0.2s);
    ASSERT_TRUE(asking());

    // This press belongs to the round already running. The 12 seconds after the answers would
    // outlast another countdown, so a set wrongly opened by the press would show.
    rival.pressPlay();
    answerSet(app, 5);
    app.advance(12s);
    EXPECT_FALSE(asking());
    EXPECT_EQ(count(picture("acierto.png")), 5U);
    const engine::Rect marker = app.find(picture("acierto.png")).bounds();
    EXPECT_EQ((marker.bottom() + marker.top()) / 2, 165) << "the markers wait on the board";
    EXPECT_FALSE(app.sees(literal("Esperando al oponente..."))) << "only the countdown waits in words";
    // The own answers from the left; the rival's places, from the right, still empty.
    std::vector<Pictured> markers;
    for (int i = 0; i < 5; ++i) {
        // Places are 40 apart: the player's at 30, 70, 110, 150 and 190, the rival's at 440, 400,
        // 360, 320 and 280.
        const auto step = static_cast<float>(40 * i);
        markers.push_back({"acierto.png", {30 + step, 0}});
        markers.push_back({"vacio.png", {440 - step, 0}});
    }
    expectPicturesAmong(app, markers);
    rival.answer(0, 2, 3);
    EXPECT_EQ(totals(), "5-2");
}

TEST_F(LiveDuel, TheBoardAndItsCountdownStandWhereTheBoardPutsThem) {
    startAsMaster();
    using engine::HAlign;
    const Caja cell = Caja::enPixeles(240, 50);
    // The names' sizes are nominal, drawn ten points larger; the others are drawn as they stand.
    const auto drawn = [](int size) { return size + ajusteFuente; };
    const Caja header = Caja::enPixeles(300, 80);
    expectPlaced(
        app, {
                 {text("tu"), {.at = {80, 753}, .size = 26, .box = header, .align = HAlign::Centre}},
                 {literal("Pablo"), {.at = {365, 750}, .size = 22, .box = header, .align = HAlign::Centre}},
                 {literal("-"),
                  {.at = {120, 680}, .size = drawn(40), .colour = engine::BLACK, .box = cell, .align = HAlign::Centre}},
                 {text("total"), {.at = {240, 305}, .size = drawn(36), .box = cell, .align = HAlign::Centre}},
                 {literal("0"), {.at = {120, 310}, .size = drawn(40), .box = cell, .align = HAlign::Centre}},
             });
    // Each category icon stands 10 design pixels below its row.
    const engine::Vec2 icon{0.7F, 0.7F};
    // Turns 10 design pixels into the units of the positions below, where heights grow upwards, so
    // subtracting it lowers the icon.
    const float lower = 10 / escalaY;
    expectPictures(app, {
                            {"fondo_duelo_preg.jpg", {240, 400}},
                            {"bt_juego_volver.png", {60, 35}},
                            {"bt_face.png", {150, 35}},
                            {"bt_juego_add.png", {240, 35}},
                            {"bt_ico_tres_raya_7.png", {240, 675 - lower}, icon},
                            {"bt_ico_tres_raya_4.png", {240, 580 - lower}, icon},
                            {"bt_ico_tres_raya_2.png", {240, 485 - lower}, icon},
                            {"bt_ico_tres_raya_1.png", {240, 390 - lower}, icon},
                            {"bt_verde.png", {240, 100}, {1.2F, 1.2F}},
                        });

    app.touch(text("jugar"));
    app.step();
    // The countdown's text changes as it runs, so the label is recognised by its shadow and not by
    // its number.
    const Query countdown{"the countdown", [](const Node& node) {
                              const auto* label = dynamic_cast<const Label*>(&node);
                              return label && label->style().shadow != engine::Vec2{};
                          }};
    expectPlaced(app, {
                          {countdown, {.at = {240, 180}, .size = drawn(36), .shadow = true}},
                          {literal("Esperando al oponente..."), {.at = {240, 230}, .size = drawn(25)}},
                      });
    expectPicturesAmong(app, {{"cuadrado_info.png", {240, 200}}});
    EXPECT_FALSE(app.sees(picture("bt_verde.png")));
}

TEST_F(LiveDuel, AnswersCountInTheirOwnRoundEvenBeforeTheQuestionsAndFiveAtMost) {
    startAsMaster();
    rival.pressPlay();
    // Rounds run from 0 to 3, so -1 and 9 belong to none and must leave no marker. The next five
    // answers fill round 0, and the three after them are beyond its limit: 2 right and 3 wrong
    // remain.
    rival.answer(-1, 1);
    rival.answer(9, 1);
    rival.answer(0, 2, 3);
    rival.answer(0, 3);
    app.tap(text("jugar"));
    EXPECT_EQ(count(picture("acierto.png")), 2U);
    EXPECT_EQ(count(picture("fallo.png")), 3U);

    const float topOfAnswers = app.find(picture("cajon_respuesta.png")).bounds().top();
    // While questions are asked the markers stand above the answer boxes, not at the height where
    // they wait on the board.
    EXPECT_GT(app.find(picture("acierto.png")).bounds().bottom(), topOfAnswers);

    answerSet(app, 4, 1);
    EXPECT_EQ(totals(), "4-2");
}

TEST_F(LiveDuel, AStartThatComesBeforeTheRedrawIsHeld) {
    startAsMaster();
    openRound();
    rival.answer(0, 5);
    answerSet(app, 4);
    // The fifth answer is only touched, and the rival presses play straight after it, before the
    // finished round has been drawn on the board.
    app.touch(answerBox(awaitQuestion(app), true));
    rival.pressPlay();
    app.advance(1s);
    // One second into a countdown of eleven shows 10, so the early press was kept for the second
    // round. The player's own press then opens the set at once, since both have pressed.
    EXPECT_TRUE(app.sees(literal("10")));
    app.tap(text("jugar"));
    EXPECT_TRUE(asking());
}

TEST_F(LiveDuel, AConfirmationOutlastsTheQuestionsAndTheRedrawAndStillLeaves) {
    startAsMaster();
    // The rival's press starts the countdown on this side too, so the set opens after 11 seconds
    // behind the confirmation, which the back key has opened meanwhile.
    rival.pressPlay();
    app.pressBack();
    app.advance(12s);
    ASSERT_TRUE(asking());
    app.tap(text("cancelar"));

    answerSet(app, 5);
    app.pressBack();
    // These answers complete the round while the second confirmation is open, so the board is
    // redrawn beneath it.
    rival.answer(0, 5);
    expectWayOut("salir_partida");
    EXPECT_FALSE(rival.hasCompany());
}

TEST_F(LiveDuel, EachReportIsResentFiveTimesAsItWas) {
    // One report and five resends use up the six statistics drops, so the first round's report
    // never gets through. The result loses five sendings and is answered at the sixth.
    app.network().drop(STATISTICS, 6);
    app.network().drop(RESULT, 5);
    startAsMaster();
    playRounds({{5, 0}});
    EXPECT_EQ(posts(STATISTICS), 6U);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::HAY_PETICION), "");

    app.network().setHeld(true);
    // The last argument numbers these rounds from 1, as round 0 is already played. Each adds one
    // statistics post, which gives 6 + 3 = 9, and with the answers held the rounds must go on
    // without waiting for any reply.
    playRounds({{5, 0}, {5, 0}, {4, 0}}, 1);
    app.network().setHeld(false);
    app.settle();
    int hits = 0;
    // Summing over the categories gives the last report's right answers whichever category the
    // round had. The 4 comes from the fourth round alone; a running total would be 19.
    for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category)
        hits += app.network().lastSent(STATISTICS)[fmt::format("aciertoCat{}", category)].asInt();
    EXPECT_EQ(hits, 4);
    EXPECT_EQ(posts(STATISTICS), 9U);
    EXPECT_EQ(posts(RESULT), 6U);
    EXPECT_EQ(app.network().lastAnswer(RESULT)["correcto"].asText(), "true");
}

TEST_F(LiveDuel, ADuelThatCannotBePlayedOpensNoSetAndLeadsOut) {
    const engine::ValueMap faults[] = {{{"preguntas", engine::ValueList{}}},
                                       {{"categorias", engine::ValueList{"8", "1", "2", "3"}}},
                                       {{"categorias", 0}, {"ronda", 70}}};
    // Each pass has a rival of its own, named Rival0 to Rival2 by the fault's distance from the
    // start of the array. It opens its room before the search, so the player joins as second and
    // receives the faulty duel from it.
    for (const engine::ValueMap& fault : faults) {
        LiveRival master(app, fmt::format("Rival{}", &fault - faults));
        master.openRoom();
        searchLiveDuel(app);
        master.startDuel(me, fault);
        app.tap(text("jugar"));
        master.pressPlay();
        EXPECT_FALSE(asking());
        expectWayOut("error_preguntas");
    }
}

// Each test here begins after a duel won 20-0 as master, with the rival already out of the room.
// The duel's id is taken from the result report, because the rematch room is named after it.
struct Rematch : LiveTest {
    void SetUp() override {
        startAsMaster();
        playRounds({{5, 0}, {5, 0}, {5, 0}, {5, 0}});
        rival.leave();
        duelId = app.network().lastSent(RESULT)["idPartida"].asText();
    }

    bool inNewDuel() const { return app.showing<PantallaDueloPregReal>() && app.sees(text("jugar")); }
    /// The finished duel on the turn-based screen, whose rematch offer is accepted.
    void acceptOffer() {
        app.open(PantallaDueloPreg::createScene(duelId));
        app.tap(text("aceptar"));
    }
    /// The offer is accepted once to connect, and then to wait in the room, which the rival enters.
    void waitOnTheTurnBasedScreen() {
        acceptOffer();
        // Closes the connection alert in which the first acceptance ends; the second one then
        // finds the client connected and can open the room.
        app.tap(text("aceptar"));
        acceptOffer();
        ASSERT_TRUE(rival.enterRoom());
    }

    std::string duelId;
};

TEST_F(Rematch, WhoeverAsksFirstCreatesTheRoomAndCanCancel) {
    app.tap(text("revancha"));
    ASSERT_TRUE(client().inRoom());
    EXPECT_EQ(client().room().name, duelId);
    EXPECT_TRUE(waiting());
    app.tap(text("cancelar"));
    EXPECT_FALSE(client().inRoom());
    // Cancelling must also take the room away, or the rival could still enter a rematch nobody
    // waits for.
    EXPECT_FALSE(rival.enterRoom());
    EXPECT_TRUE(app.sees(text("revancha")));
}

TEST_F(Rematch, TheBackKeyCallsItOffWithItsRoom) {
    app.tap(text("revancha"));
    // Gives the client time to create the room, so that the back key has one to leave and not just
    // a search to stop.
    app.advance(1s);
    ASSERT_TRUE(waiting() && client().busyWithRoom());
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_FALSE(rival.enterRoom());
}

TEST_F(Rematch, TheRivalJoinsTheRoomNamedAfterTheDuel) {
    app.tap(text("revancha"));
    ASSERT_TRUE(rival.enterRoom());
    EXPECT_EQ(rival.room().name, duelId);
    rival.announce();
    EXPECT_TRUE(inNewDuel());
    EXPECT_EQ(totals(), "0-0");
}

TEST_F(Rematch, TwoWhoAskAtOnceStillMeet) {
    // As for a room created just after the game's search: nothing is found, and then the name is taken.
    rival.openRoomFor(duelId, SALA_ABIERTA);
    rival.setRoomVisible(false);
    app.tap(text("revancha"));
    EXPECT_FALSE(rival.hasCompany());
    // The game has to keep trying: once the room can be found it joins within a second and
    // announces itself. The room is the rival's, so the start is the rival's to send.
    rival.setRoomVisible(true);
    app.advance(1s);
    ASSERT_EQ(rival.received(EVENTO_UNIDO).size(), 1U);
    rival.startDuel(me);
    EXPECT_TRUE(inNewDuel());
}

// The link is cut without a leave, so no refusal may be shown. Twenty seconds go past the fifteen
// after which the turn-based screen gives up, and this screen still waits.
TEST_F(Rematch, ARivalWhoDropsOutOfTheRoomIsNeitherARefusalNorAwaited) {
    app.tap(text("revancha"));
    ASSERT_TRUE(rival.enterRoom());
    rival.dropLink();
    app.advance(20s);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(app.screen<Alertas>()->hayPopup);
}

TEST_F(Rematch, OnTheTurnBasedScreenARivalWhoDropsOutIsAwaitedFifteenSeconds) {
    waitOnTheTurnBasedScreen();
    rival.dropLink();
    EXPECT_TRUE(app.sees(text("usuario_perdido_conexion")));
    // The two steps end at 14.5 and 15.5 seconds, on either side of the limit.
    app.advance(14.5s);
    EXPECT_FALSE(app.sees(text("usuario_desconexion")));
    app.advance(1s);
    EXPECT_TRUE(app.sees(picture("alerta_sin_conexion.png")));
    expectWayOut("usuario_desconexion");
}

TEST_F(Rematch, OnTheTurnBasedScreenTheOwnLostLinkIsGivenUpAfterTenSeconds) {
    waitOnTheTurnBasedScreen();
    app.stopRelay();
    app.advance(0.5s);
    EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    // With the half second before it this makes 9.5 seconds, and the next step 10.5, on either
    // side of the ten-second limit.
    app.advance(9s);
    EXPECT_FALSE(app.sees(text("usuario_desconexion")));
    app.advance(1s);
    EXPECT_TRUE(app.sees(text("usuario_desconexion")));
    // Both kinds of loss end in the same text; the picture appears only when it was the rival who
    // dropped out.
    EXPECT_FALSE(app.sees(picture("alerta_sin_conexion.png")));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(Rematch, FromTheTurnBasedScreenIsAnInvitation) {
    acceptOffer();
    // The first acceptance ends before any room is ready, so the friend must not be notified of
    // one.
    expectWaitEnded("error_conexion_appwrap");
    EXPECT_EQ(posts("aviso_partida_tiempo_real"), 0U);

    acceptOffer();
    ASSERT_TRUE(rival.enterRoom());
    rival.leave();
    expectWaitEnded("rechazo_partida");
    EXPECT_TRUE(app.showing<PantallaDueloPreg>());

    LiveRival intruder(app, "Intruso");
    acceptOffer();
    // The failed acceptance sent no notice and the two later ones sent one each.
    EXPECT_EQ(posts("aviso_partida_tiempo_real"), 2U);
    EXPECT_FALSE(intruder.enterRoom()) << "the room is the rival's alone";
    EXPECT_TRUE(waiting());
}

} // namespace
} // namespace kwizendor
