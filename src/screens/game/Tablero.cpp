#include "screens/game/Tablero.h"

#include "engine/Random.h"

namespace kwizendor {
namespace {

constexpr int CASILLAS_POR_TRAMO = 7;

// assets/pictures/board.py paints these values and the server's house players walk them; a test compares the three.
constexpr Tablero::Casillas CASILLAS{
    11, 7, 20, 4, 3, 20, 2, //
    16, 1, 20, 5, 7, 21, 4, //
    12, 6, 20, 3, 1, 20, 5, //
    14, 2, 20, 7, 6, 20, 3, //
    15, 4, 20, 1, 2, 20, 7, //
    13, 5, 21, 6, 4, 20, 1, //
    17, 3, 20, 2, 5, 20, 6, //
};

enum Flecha { ARRIBA = 1, DERECHA, ABAJO, IZQUIERDA };

/// The arrow of a move changes once its end, before any wrap-around, lies beyond a bend of the ring.
struct Rumbo {
    Flecha hastaLaCurva;
    int curva = 0;
    Flecha trasLaCurva = hastaLaCurva;
};

struct Tramo {
    Rumbo adelante;
    Rumbo atras;
};

constexpr Tramo TRAMOS[] = {
    {{DERECHA, 8, ABAJO}, {IZQUIERDA}}, // From square 1.
    {{ABAJO}, {ARRIBA, 8, IZQUIERDA}},  // 8
    {{ABAJO, 22, IZQUIERDA}, {ARRIBA}}, // 15
    {{IZQUIERDA}, {DERECHA}},           // 22
    {{ARRIBA}, {ABAJO, 30, DERECHA}},   // 29
    {{ARRIBA, 43, DERECHA}, {ABAJO}},   // 36
    {{DERECHA}, {DERECHA, 43, ABAJO}},  // 43
};

} // namespace

Tablero::Casillas Tablero::crearTablero() {
    return CASILLAS;
}

int Tablero::obtenerCasilla(const Casillas& tablero, int pos) {
    return pos == 0 ? tablero.back() : tablero.at(pos - 1);
}

int Tablero::categoriaDe(int valor) {
    return esCasillaEstrella(valor) ? valor - CASILLA_ESTRELLA_1 + CASILLA_1 : valor;
}

int Tablero::posibleCasillaSuma(int pos, int pasos) {
    return pos + pasos > TOTAL_CASILLAS ? pos + pasos - TOTAL_CASILLAS : pos + pasos;
}

int Tablero::posibleCasillaResta(int pos, int pasos) {
    return pos - pasos <= 0 ? pos - pasos + TOTAL_CASILLAS : pos - pasos;
}

int Tablero::tirarDado(int pos) {
    // Of twelve lots, one leads to the star behind, two to the star ahead, and the rest to a fair roll.
    constexpr int SUERTES = 12;
    const int suerte = engine::random().below(SUERTES);
    const int atras = enTablero(pos) ? (pos - 1) % CASILLAS_POR_TRAMO : 0;
    if (atras == 0 || suerte > 2)
        return engine::random().between(1, CARAS_DADO);
    return suerte == 0 ? atras : CASILLAS_POR_TRAMO - atras;
}

int Tablero::tipoDeFlecha(int pos, int pasos, bool adelante) {
    if (!enTablero(pos))
        return ARRIBA;
    if (pos == TOTAL_CASILLAS && !adelante)
        return IZQUIERDA;

    const Tramo& tramo = TRAMOS[(pos - 1) / CASILLAS_POR_TRAMO];
    const Rumbo& rumbo = adelante ? tramo.adelante : tramo.atras;
    const bool pasaLaCurva = adelante ? pos + pasos > rumbo.curva : pos - pasos < rumbo.curva;
    return pasaLaCurva ? rumbo.trasLaCurva : rumbo.hastaLaCurva;
}

} // namespace kwizendor
