#pragma once

// What the tests of the board share: a game of two that waits for the player's move, and readings of the board.

#include "PlayTest.h"
#include "screens/game/PantallaTablero.h"
#include "support/BoardGame.h"

#include <gmock/gmock.h>

namespace kwizendor {

struct BoardTest : PlayTest {
    static constexpr int CHALLENGE_SQUARE = 13;
    static inline const std::vector<int> ALL_STARS{1, 2, 3, 4, 5, 6, 7};

    /// The numbers of the wedges in view; the rival's have the suffix "_2".
    std::vector<int> wedges(std::string_view suffix = "") const {
        std::vector<int> numbers;
        for (int number = 1; number <= Constantes::NUM_CATEGORIAS; ++number)
            if (app.sees(support::picture(fmt::format("gajo{}{}.png", number, suffix))))
                numbers.push_back(number);
        return numbers;
    }

    static support::Query outcomeAndRematch(std::string_view outcome, std::string_view rivals) {
        return support::literal(Utilidades::obtenerCadenaIdioma(outcome) + ' ' +
                                Utilidades::obtenerCadenaIdioma("volver_jugar", rivals));
    }

    void closeAlert() { app.tap(support::text("aceptar")); }
    void reload() { app.tap(support::picture("bt_juego_refresh.png")); }

    /// Rolls towards that square, answering rightly on the way, until the player has just moved onto it.
    void walkTo(int target) {
        const auto cost = [target](int square) {
            const int value = Tablero::obtenerCasilla(Tablero::crearTablero(), square);
            const int apart = std::abs(square - target);
            const int detour = value == Tablero::CASILLA_RETO ? 200 : Tablero::esCasillaEstrella(value) ? 100 : 0;
            return apart == 0 ? 0 : detour + std::min(apart, Tablero::TOTAL_CASILLAS - apart);
        };
        for (int rolls = 0; rolls < 200; ++rolls) {
            app.tap(support::die());
            const int from = Tablero::posicionValida(BDLocal::getIntForKey(game.squareKey()));
            const int roll = BDLocal::getIntForKey(game.rollKey());
            const bool ahead =
                cost(Tablero::posibleCasillaSuma(from, roll)) <= cost(Tablero::posibleCasillaResta(from, roll));
            app.tap(support::option()[ahead ? 0 : 1]);
            if (BDLocal::getIntForKey(game.squareKey()) == target)
                return;
            if (!app.sees(support::die()))
                support::answer(app, true);
        }
        FAIL() << "the die never led to square " << target;
    }

    support::BoardGame game{me, {&rival}};
};

} // namespace kwizendor
