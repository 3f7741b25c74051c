#pragma once

// The board game's ring of squares, the arithmetic of moving around it, and its die. A position runs from 1 to 49,
// clockwise from the top; a stretch is a star square and the six squares that follow it.

#include "core/Constantes.h"

#include <array>

namespace kwizendor {

class Tablero {
public:
    static constexpr int TOTAL_CASILLAS = Constantes::NUM_CASILLAS;
    static constexpr int CARAS_DADO = 6;

    // The value of a square: a question of that category, a question for its star, another roll, or a challenge.
    enum : int { CASILLA_1 = 1, CASILLA_2, CASILLA_3, CASILLA_4, CASILLA_5, CASILLA_6, CASILLA_7 };
    enum : int {
        CASILLA_ESTRELLA_1 = 11,
        CASILLA_ESTRELLA_2,
        CASILLA_ESTRELLA_3,
        CASILLA_ESTRELLA_4,
        CASILLA_ESTRELLA_5,
        CASILLA_ESTRELLA_6,
        CASILLA_ESTRELLA_7
    };
    static constexpr int CASILLA_DADO = 20;
    static constexpr int CASILLA_RETO = 21;

    using Casillas = std::array<int, TOTAL_CASILLAS>;

    /// The values of the squares, by position.
    static Casillas crearTablero();
    /// Position 0 stands for the last square.
    static int obtenerCasilla(const Casillas& tablero, int pos);
    /// For a position that comes from outside: one that is not on the board counts as the first.
    static int posicionValida(int pos) { return enTablero(pos) ? pos : 1; }

    static bool esCasillaEstrella(int valor) { return valor >= CASILLA_ESTRELLA_1 && valor <= CASILLA_ESTRELLA_7; }
    /// The category that a category or star square asks about.
    static int categoriaDe(int valor);

    static int posibleCasillaSuma(int pos, int pasos);
    static int posibleCasillaResta(int pos, int pasos);

    /// 1 to 6. The die favours the rolls that reach a star from `pos`, and the star ahead most.
    static int tirarDado(int pos);
    /// Which way a move heads on the screen: 1 up, 2 right, 3 down, 4 left.
    static int tipoDeFlecha(int pos, int pasos, bool adelante);

private:
    static bool enTablero(int pos) { return pos >= 1 && pos <= TOTAL_CASILLAS; }
};

} // namespace kwizendor
