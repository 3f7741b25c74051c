/*
 * Chooses the scene that opens a game by its mode, with the mode's tutorial in front until its
 * flag is set. The flag is only read here.
 */
#include "screens/lobby/ModosJuego.h"

#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"
#include "screens/game/PantallaTutoJuegos.h"

namespace kwizendor {

Escena escenaDePartida(const Ref<DatosPartida>& partida) {
    switch (partida->modoJuego) {
    case Constantes::PARAM_MODO_PARTIDA_DUELO:
        return PantallaTablero::createScene(partida);
    case Constantes::PARAM_MODO_PARTIDA_TRES_RAYA:
        return PantallaTresRaya::createScene(partida);
    case Constantes::PARAM_MODO_PARTIDA_DUELO_PREG:
        return PantallaDueloPreg::createScene(partida);
    default:
        return nullptr;
    }
}

Escena escenaDePartidaOTutorial(const Ref<DatosPartida>& partida) {
    constexpr PorModo TUTORIAL_VISTO{BDLocal::MOSTRAR_TUTO_TABLERO, BDLocal::MOSTRAR_TUTO_TRES_RAYA,
                                     BDLocal::MOSTRAR_TUTO_DUELO_PREG};
    const int modo = partida->modoJuego;
    // The range takes the board's mode as the lowest and the question duel's as the highest.
    // Without this check an unknown mode would fall back on the board's key in `para` and could
    // open a tutorial; now it goes on to `escenaDePartida`, which gives null.
    const bool conTutorial =
        modo >= Constantes::PARAM_MODO_PARTIDA_DUELO && modo <= Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;
    if (conTutorial && !BDLocal::getBoolForKey(TUTORIAL_VISTO.para(modo)))
        return PantallaTutoJuegos::createScene(partida, modo);
    return escenaDePartida(partida);
}

} // namespace kwizendor
