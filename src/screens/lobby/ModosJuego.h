#pragma once

// What the lobby does differently for the board game, three-in-a-row and the question duel.

#include "core/Constantes.h"
#include "core/DatosPartida.h"
#include "ui/Navegacion.h"

namespace kwizendor {

/// A name that has one form for each mode, such as a server action's.
struct PorModo {
    const char* tablero;
    const char* tresRaya;
    const char* dueloPreg;

    /// An unknown mode takes the board's.
    constexpr const char* para(int modo) const {
        if (modo == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA)
            return tresRaya;
        return modo == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG ? dueloPreg : tablero;
    }
};

inline constexpr PorModo ACCIONES_ELIMINAR{Constantes::ACCION_ELIMINAR_PARTIDA, Constantes::ACCION_ELIMINAR_PARTIDA_3R,
                                           Constantes::ACCION_ELIMINAR_PARTIDA_DUELO_PREG};

/// The game's screen; null for a mode that has none.
Escena escenaDePartida(const engine::Ref<DatosPartida>& partida);
/// The same, but the mode's tutorial while the player has not seen it.
Escena escenaDePartidaOTutorial(const engine::Ref<DatosPartida>& partida);

} // namespace kwizendor
