#pragma once

// What the tests of live duels share: a signed-in player, a rival on another device, and the ways into a duel.

#include "realtime/ObjPhoton.h"
#include "screens/game/PantallaDueloPregAuto.h"
#include "screens/game/PantallaDueloPregReal.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/LiveRival.h"
#include "support/Quiz.h"

#include <gtest/gtest.h>

namespace kwizendor {

struct LiveTest : testing::Test {
    static constexpr const char* QUESTIONS = "dame_preguntas_duelo";
    static constexpr const char* STATISTICS = "actualizar_estadis_partida_duelo";
    static constexpr const char* RESULT = "crear_partida_duelo_real";

    static rooms::Client& client() { return tiempoReal().getClient(); }
    std::size_t posts(std::string_view action) { return app.network().sent(action).size(); }
    std::size_t count(const support::Query& query) const { return app.findAll(query).size(); }
    bool waiting() const { return app.sees(support::text("esperando_contrincante")); }
    bool asking() const { return app.screen<AlertaPregunta>()->hayPopupPregunta; }

    void startAsMaster() {
        support::searchLiveDuel(app);
        ASSERT_TRUE(rival.enterRoom());
        rival.announce();
    }

    void startAsSecond(const engine::ValueMap& changes = {}) {
        rival.openRoom();
        support::searchLiveDuel(app);
        rival.startDuel(me, changes);
    }

    void openRound() {
        app.tap(support::text("jugar"));
        rival.pressPlay();
    }

    /// Plays rounds from `first` on, each given as the player's and the rival's right answers.
    void playRounds(std::initializer_list<std::pair<int, int>> rounds, int first = 0) {
        for (const auto& [mine, theirs] : rounds) {
            openRound();
            rival.answer(first++, theirs, 5 - theirs);
            support::answerSet(app, mine, 5 - mine);
        }
    }

    /// The board's two totals, as "mine-theirs".
    std::string totals() const {
        const engine::Rect caption = app.find(support::text("total")).bounds();
        const auto found = app.findAll({"a number beside the caption", [&](const Node& node) {
                                            const auto* label = dynamic_cast<const Label*>(&node);
                                            return label && label->text().find_first_not_of("0123456789") != 0 &&
                                                   node.bounds().overlaps(caption.grown({TAMANO_DISENO.width, 0}));
                                        }});
        const auto textOf = [&](std::size_t i) { return dynamic_cast<const Label&>(*found.at(i)).text(); };
        return textOf(0) + "-" + textOf(1);
    }

    /// Closes the alert with that text, which must lead out of the room and to the main screen.
    void expectWayOut(const char* key) {
        EXPECT_TRUE(app.sees(support::text(key))) << app.describe();
        app.tap(support::text("aceptar"));
        EXPECT_TRUE(app.showing<PantallaPrincipal>());
        EXPECT_FALSE(client().busyWithRoom());
    }

    /// Closes the alert with that text, which must leave no overlay and no room behind.
    void expectWaitEnded(const char* key) {
        EXPECT_TRUE(app.sees(support::text(key))) << app.describe();
        app.tap(support::text("aceptar"));
        const auto* screen = app.screen<Alertas>();
        EXPECT_FALSE(screen->hayPopup || screen->hayCargando || screen->hayPopupLobby);
        EXPECT_FALSE(client().busyWithRoom());
    }

    support::TestApp app;
    support::LiveRival rival{app, "Pablo"};
    support::Player me = app.signInAs("Marta");
};

} // namespace kwizendor
