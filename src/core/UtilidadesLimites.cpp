/*
 * Answers whether the player may cancel another game today and whether too many games are already
 * open with one opponent. Both answers come from values in `BDLocal`. Asking does not count as a
 * cancellation: the counter is only read here, or set to 0 when the day changes.
 */
#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "engine/Log.h"

namespace kwizendor {
namespace {

constexpr int MAX_CANCELADAS_AL_DIA = 10;
// Together with the maximum: 0 to 6 cancelled games pass, 7 to 9 pass with a warning, 10 or more
// are refused.
constexpr int CANCELADAS_PARA_AVISAR = 7;

} // namespace

int Utilidades::puedoCancelarPartida() {
    const auto hoy = fechaDeHoy();
    if (BDLocal::getStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS) != hoy) {
        // The count goes first: being killed in between must not carry yesterday's over.
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, 0);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, hoy);
        return CANCELAR_PERMITIDO;
    }

    const int canceladas = BDLocal::getIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS);
    if (canceladas >= MAX_CANCELADAS_AL_DIA) {
        engine::log("ya no se pueden cancelar mas partidas, total: {}", canceladas);
        return CANCELAR_PROHIBIDO;
    }
    if (canceladas >= CANCELADAS_PARA_AVISAR) {
        engine::log("avisamos de cancelar partidas, total: {}", canceladas);
        return CANCELAR_CON_AVISO;
    }
    engine::log("has cancelado menos de 10 partias, total: {}", canceladas);
    return CANCELAR_PERMITIDO;
}

bool Utilidades::demasiadasPartidasMismo(std::string_view nombre, int limite) {
    // `split` keeps empty pieces below, and an empty name would match them.
    if (nombre.empty())
        return false;

    const auto contrincantes = BDLocal::getStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS);
    engine::log("partidas con jugadores {}", contrincantes);
    int partidas = 0;
    for (const auto& contrincante : split(contrincantes, "#", true)) {
        if (contrincante == nombre) {
            engine::log("ya tenemos una partida con {}", nombre);
            ++partidas;
        }
    }
    engine::log("numero de partidas iniciadas ya con ese jugador {}", partidas);
    // The limit itself is still allowed: with a limit of 2, two games give false and three give
    // true.
    return partidas > limite;
}

} // namespace kwizendor
