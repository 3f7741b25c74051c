#pragma once

// The base of every screen that plays against someone.

#include "screens/game/AlertaPregunta.h"

namespace kwizendor {

class PantallaJuegoBase : public AlertaPregunta {
protected:
    /// What the open popup leads to; `onConfirmar` and `onCancel` act on it.
    enum class Pendiente {
        NINGUNA,
        // Every turn-based game.
        NUEVO_DUELO,
        NUEVO_DUELO_MULTI,
        NUEVO_TRES_RAYA,
        SUMAR_COMODINES,
        // The board.
        RONDA_FINAL,
        RETO_GANADO,
        HAS_SIDO_RETADO,
        RETO_MULTI,
        ROBO_ESTRELLA_MULTI,
        VER_ESTADIS,
        // Live duels.
        SALIR,
        DESCONECTADO,
        RECUPERAR,
        ABANDONAR,
        PARTIDA_TR
    };

    Pendiente accionPendiente = Pendiente::NINGUNA;
};

} // namespace kwizendor
