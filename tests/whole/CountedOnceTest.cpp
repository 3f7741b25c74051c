// A board game played over a network that loses requests and answers and holds them back: every answer that the game
// reports counts on the server exactly once.

#include "BadNetwork.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/Tablero.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/BoardGame.h"
#include "support/Quiz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;

constexpr int QUESTIONS = 40;

TEST(OverABadNetwork, EachReportedAnswerCountsOnce) {
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        TestApp app({.seed = seed});
        Player me = app.signInAsGuest();
        Player rival = app.newPlayer("");
        const BoardGame game(me, {&rival});
        const BadNetwork network(app, seed, false);
        std::mt19937 random(seed);
        const auto isChallenge = [board = Tablero::crearTablero()](int square) {
            return Tablero::obtenerCasilla(board, square) == Tablero::CASILLA_RETO;
        };

        int answered = 0;
        app.open(game.scene());
        for (int look = 0; look < 2000 && answered < QUESTIONS && !app.sees(text("puntuar_juego")); ++look) {
            const auto* popup = app.screen<AlertaPregunta>();
            if (const Pregunta* question = popup ? popup->preguntaPorResponder() : nullptr) {
                // Half the answers wait a while in the network before they go.
                app.network().setHeld(random() % 2 == 0);
                app.touch(answerBox(*question, true));
                app.advance(engine::Seconds(std::uniform_real_distribution(0.0, 8.0)(random)));
                app.network().setHeld(false);
                app.settle();
                ++answered;
            } else if (app.sees(die())) {
                app.tap(die());
                const int from = Tablero::posicionValida(BDLocal::getIntForKey(game.squareKey()));
                const int roll = BDLocal::getIntForKey(game.rollKey());
                if (app.sees(option()))
                    app.tap(option()[isChallenge(Tablero::posibleCasillaSuma(from, roll)) ? 1 : 0]);
            } else if (app.sees(text("aceptar"))) {
                app.tap(text("aceptar"));
            } else if (!app.showing<PantallaTablero>()) {
                app.open(game.scene());
            } else {
                app.advance(1s);
            }
        }
        // What could not be delivered waits for the main screen.
        app.open(PantallaPrincipal::createScene(false));

        // The client repeats a request byte for byte, so what it reported is the sum over its distinct requests.
        const auto answersIn = [](const engine::Value& members, const char* hits, const char* misses) {
            int total = 0;
            for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category)
                for (const char* name : {hits, misses})
                    if (const engine::Value& count = members[fmt::format("{}{}", name, category)]; !count.isNull())
                        total += count.isText() ? std::stoi(count.asText()) : count.asInt();
            return total;
        };
        std::vector<engine::Value> distinct;
        for (const engine::Value& request : app.network().sent())
            if (std::ranges::find(distinct, request) == distinct.end())
                distinct.push_back(request);
        int reported = 0;
        for (const engine::Value& request : distinct)
            reported += answersIn(request, "aciertoCat", "falloCat");

        const engine::Value seen = me.ask("obtener_estadis_partida", {{"idPartida", game.id()}});
        EXPECT_GT(answered, 10);
        EXPECT_GT(reported, 0);
        EXPECT_EQ(answersIn(seen["listaEstadisPartidaActual"].asList().at(0), "aciertosCat", "fallosCat"), reported);
    }
}

} // namespace
} // namespace kwizendor
