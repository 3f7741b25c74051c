#pragma once

// The base of every screen that plays against someone.

#include "screens/game/AlertaPregunta.h"

#include <array>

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

    /// As the log writes it: the empty text for none.
    static std::string_view nombreDe(Pendiente accion) {
        static constexpr auto NOMBRES = std::to_array<std::string_view>(
            {"", "NUEVO_DUELO", "NUEVO_DUELO_MULTI", "NUEVO_TRES_RAYA", "SUMAR_COMODINES", "RONDA_FINAL", "RETO_GANADO",
             "HAS_SIDO_RETADO", "RETO_MULTI", "ROBO_ESTRELLA_MULTI", "VER_ESTADIS", "SALIR", "DESCONECTADO",
             "RECUPERAR", "ABANDONAR", "PARTIDA_TR"});
        static_assert(NOMBRES.size() == static_cast<std::size_t>(Pendiente::PARTIDA_TR) + 1);
        return NOMBRES.at(static_cast<std::size_t>(accion));
    }

    Pendiente accionPendiente = Pendiente::NINGUNA;
};

} // namespace kwizendor
