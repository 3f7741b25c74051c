// What the turn-based duel and three-in-a-row have in common, tried on both.

#include "PlayTest.h"
#include "screens/game/PantallaPorTurnos.h"

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* GIFT = "actualizar_comodin";

// Runs each test once for each mode. The parameter is a pointer to one of Match's modes, so the
// modes are told apart by address.
struct TurnBasedScreens : PlayTest, testing::WithParamInterface<const Match::Mode*> {
    // The answer is replaced before the screen opens, because opening loads the record. A winner
    // of 0 is nobody.
    void openFinished(int state = Constantes::ESTADO_PARTIDA_TERMINADA, int winner = 0) {
        overrideAnswer(info, {{"estado", state}, {"ganador", winner}});
        app.open(match.scene());
    }
    bool offersRematch() const { return app.sees(containing("Play Pablo again?")); }

    // The pool has to be filled before the match opens, since the gift is offered on opening.
    void openWithGift(int pool) {
        Jugador::sumarComodines(pool);
        app.open(match.scene());
    }
    // Leaves the second wildcard alone, so that the tests can tell a picked one from one that was
    // not.
    void takeFirstAndThird() {
        app.tap(picture("power_01.png"));
        app.tap(picture("power_03.png"));
        app.tap(text("aceptar"));
    }
    // Three in a row has no play button, so the set starts from the centre, the cell with the icon
    // of category 8.
    void startSet() { app.tap(GetParam() == &Match::DUEL ? text("jugar") : picture("bt_ico_tres_raya_8.png")); }
    /// The number on that wildcard's icon in the question popup.
    int usesShown(int number) const {
        const Node& icon = app.find(picture(fmt::format("power_0{}.png", number)));
        return Utilidades::aEntero(dynamic_cast<const Label&>(*icon.children().back()).text());
    }

    Match match{*GetParam(), me, rival};
    // Built from match, so it has to be declared after it.
    std::string info = match.action("info_partida");
};

INSTANTIATE_TEST_SUITE_P(, TurnBasedScreens, testing::Values(&Match::DUEL, &Match::THREE_IN_A_ROW),
                         [](const auto& mode) { return mode.param == &Match::DUEL ? "Duel" : "ThreeInARow"; });

TEST_P(TurnBasedScreens, TheOutcomeFollowsTheStateAndTheWinner) {
    // An expired game plays no fanfare, even with the player as its winner.
    const struct {
        int state, winner;
        const char* key;
        int fanfares;
    } cases[] = {{2, me.id(), "ganado", 1},          {2, rival.id(), "perdido", 0},    {2, 0, "partida_terminada", 0},
                 {3, me.id(), "rival_rendido", 1},   {3, rival.id(), "tu_rendido", 0}, {3, 0, "partida_terminada", 0},
                 {4, me.id(), "partida_caducada", 0}};
    int fanfares = 0;
    for (const auto& c : cases) {
        openFinished(c.state, c.winner);
        EXPECT_TRUE(app.sees(literal(Utilidades::obtenerCadenaIdioma(c.key) + " Play Pablo again?"))) << c.key;
        // The sounds add up over the loop, so the expected number is a running total: 1 after the
        // first case, 2 from the fourth on.
        EXPECT_EQ(std::ranges::count(app.soundsPlayed(), "sonido/partida_ganada.mp3"), fanfares += c.fanfares) << c.key;
    }
}

TEST_P(TurnBasedScreens, EachPlayLimitWithholdsTheRematch) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, Utilidades::fechaDeHoy());
    const struct {
        const char *key, *atLimit, *beyond;
    } limits[] = {{BDLocal::BD_LOCAL_PARTIDAS_IDS, "Pablo#Ana#Pablo", "Pablo#Pablo#Pablo"},
                  {BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, "9", "10"},
                  {BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO, "2", "3"}};
    // The value beyond the limit comes first, so each key is left at one that allows the rematch.
    // In the other order it would withhold the offer for the keys that follow. For the list of
    // names just the rival's count: two Pablos pass beside an Ana, three do not.
    for (const auto& [key, atLimit, beyond] : limits) {
        for (const char* value : {beyond, atLimit}) {
            BDLocal::setStringForKey(key, value);
            openFinished();
            EXPECT_EQ(offersRematch(), value == atLimit) << key << ' ' << value;
        }
    }
}

TEST_P(TurnBasedScreens, TheGiftMovesThePickedWildcardsIntoTheGameOnce) {
    const int before = match.seenBy(me)["comodin1"].asInt();
    // Two answers are lost after the request has arrived, so the gift is posted three times but
    // must raise the wildcard by one.
    app.network().loseAnswer(GIFT, 2);
    openWithGift(3);
    takeFirstAndThird();
    EXPECT_EQ(posted(GIFT, "comodin3"), (std::vector{-1, -1, -1}));
    EXPECT_EQ(Jugador::comodines(), 1);
    EXPECT_EQ(match.seenBy(me)["comodin1"], before + 1);
    startSet();
    EXPECT_EQ(usesShown(1), before + 1);
    EXPECT_EQ(usesShown(2), before);

    // One wildcard is still in the pool, so the offer stays away because it was made before, not
    // for want of a gift.
    app.open(match.scene());
    EXPECT_FALSE(app.sees(text("comodines_extra")));
}

TEST_P(TurnBasedScreens, AGiftThatFailsGoesBackToThePoolEvenAfterLeaving) {
    app.network().drop(GIFT);
    openWithGift(2);
    // Holding the network keeps the request under way, so the player can leave before it fails.
    // The pool is charged at once, from 2 to 0, and has to get both back without the screen.
    app.network().setHeld(true);
    takeFirstAndThird();
    EXPECT_EQ(Jugador::comodines(), 0);
    app.pressBack();
    app.network().setHeld(false);
    app.settle();
    EXPECT_EQ(posts(GIFT), 21U);
    EXPECT_EQ(Jugador::comodines(), 2);
}

TEST_P(TurnBasedScreens, TheGiftLeavesTheOfferOfARematchAlone) {
    Jugador::sumarComodines(3);
    openFinished();
    // If the gift came up over the offer, this tap would not reach the rematch and no game would
    // be created.
    app.tap(text("aceptar"));
    EXPECT_EQ(posts(match.action("crear_partida") + "_sin_recarga"), 1U);
    EXPECT_EQ(BDLocal::getIntForKey(fmt::format("POPUP_COMODINES_{}", match.id())), -1);
}

TEST_P(TurnBasedScreens, AFailedLoadSaysSoAndLeavesOnlyWhenThereIsNothingToShow) {
    app.open(match.scene());
    // Dropped after the first load, so the screen has a match to keep showing.
    app.network().drop(info);
    app.tap(picture("bt_juego_refresh.png"));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.sees(literal("Pablo")));
    EXPECT_TRUE(app.showing<PantallaPorTurnos>());

    // The drop stays in force, so the new screen never gets a record. Clearing leaves just its own
    // requests to count.
    app.network().clearRecord();
    app.open(match.scene());
    EXPECT_EQ(posts(info), 22U);
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_P(TurnBasedScreens, TheToolsAddTheRivalOpenTheChatAndLeave) {
    // Refused once, so the second tap gets through. Both taps are posted, hence the two equal ids
    // below.
    app.network().refuse("nuevo_amigo", "Not today", 1);
    app.open(match.scene());
    for (const char* message : {"Not today", "amigo_añadido_correctamente"}) {
        app.tap(picture("bt_juego_add.png"));
        EXPECT_TRUE(app.sees(text(message)));
        app.tap(text("aceptar"));
    }
    EXPECT_EQ(posted("nuevo_amigo", "idNuevoAmigo"), std::vector(2, rival.id()));

    app.tap(picture("bt_juego_chat_off.png"));
    EXPECT_EQ(posts("mostrar_chat_nuevo"), 1U);
    app.pressBack();
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT);
    // The setting takes effect with the next load, so the button goes after a refresh.
    app.tap(picture("bt_juego_refresh.png"));
    EXPECT_FALSE(app.sees(picture("bt_juego_chat_off.png")));

    app.tap(picture("bt_juego_volver.png"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_P(TurnBasedScreens, AnInterruptedSetIsReportedOnceAsFarAsItGot) {
    app.open(match.scene());
    startSet();
    // Three of the five questions are answered, two of them right, before the app restarts. The
    // main screen has to deliver that partial result once, pass the turn to the rival and clear
    // the stored copy.
    answerSet(app, 2, 1);
    app.restart();
    app.advanceUntil([this] { return app.showing<PantallaPrincipal>(); });
    app.settle();

    EXPECT_EQ(posted(match.action("mandar_ronda"), "aciertos"), std::vector{2});
    EXPECT_EQ(match.seenBy(rival)["tuturno"], 1);
    EXPECT_TRUE(stored().isNull());
}

} // namespace
} // namespace kwizendor
