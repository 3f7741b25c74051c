#pragma once

// The record with which a row opens its game, so that the game's screen need not ask the server again.

#include "net/DatosListaJugadas.h"

namespace kwizendor {

/// Values of "tipoPendiente".
enum TipoPendiente {
    PENDIENTE_NADA = -1,
    PENDIENTE_CONTRINCANTE = 0,
    PENDIENTE_CONFIRMACION = 1,
    /// The player has been invited, and must accept the game.
    PENDIENTE_ACEPTAR = 2
};

/// A board game with several opponents.
inline bool esMultiple(const DatosListaJugadas& jugada) {
    return jugada.numJugadores >= 2;
}

/// The state of the game, which is enough to look at it.
engine::Ref<DatosPartida> registroParaVer(const DatosListaJugadas& jugada);
/// The same with the player's wildcards.
engine::Ref<DatosPartida> registroParaJugar(const DatosListaJugadas& jugada);

} // namespace kwizendor
