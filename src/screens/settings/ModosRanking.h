/*
 * Ties each ranking's number to its icon, title, server action and layout in one compile-time
 * table, which can be walked in place of a branch for each mode.
 */
#pragma once

// The seven rankings: how each is offered, asked for and laid out.

#include "core/Constantes.h"

namespace kwizendor {

// These numbers are not positions in MODOS_RANKING: RANKING_SEMANA_ANTERIOR is 7 but stands at
// index 4. Find a row by its `modo`, not by its index.
enum ModoRanking {
    RANKING_TABLERO = 1,
    RANKING_TRES_RAYA = 2,
    RANKING_DUELO_PREG = 3,
    RANKING_SEMANA_ACTUAL = 4,
    RANKING_AMIGOS = 5,
    RANKING_AMIGOS_GAN_PER = 6,
    RANKING_SEMANA_ANTERIOR = 7
};

// The rows fill these members by position, so their order matters. `conPosicion` comes last so
// that a row can leave it out.
struct DatosModoRanking {
    ModoRanking modo;
    const char* icono;
    const char* titulo;
    const char* accion;
    /// The player's own position is shown above the list.
    bool conPosicion = true;
};

/// In the chooser's order.
inline constexpr DatosModoRanking MODOS_RANKING[] = {
    {RANKING_TABLERO, "ico_flor.png", "top_tablero", Constantes::ACCION_OBTENER_ESTADIS_TOP_10},
    {RANKING_TRES_RAYA, "ico_tres_raya.png", "top_tres_raya", Constantes::ACCION_OBTENER_ESTADIS_TOP_10_TRES_RAYA},
    {RANKING_DUELO_PREG, "ico_duelo.png", "top_duelo_preg", Constantes::ACCION_OBTENER_ESTADIS_TOP_10_DUELO_PREG},
    {RANKING_SEMANA_ACTUAL, "ico_ranking_semanal.png", "semana_actual",
     Constantes::ACCION_OBTENER_ESTADIS_TOP_10_SEMANAL},
    {RANKING_SEMANA_ANTERIOR, "ico_ranking_semanal.png", "semana_anterior",
     Constantes::ACCION_OBTENER_ESTADIS_TOP_10_SEMANAL_ANTERIOR},
    {RANKING_AMIGOS, "ico_ranking_amigos.png", "ranking_top_10_partidas_amigos",
     Constantes::ACCION_OBTENER_ESTADIS_TOP_10_AMIGOS, false},
    {RANKING_AMIGOS_GAN_PER, "ico_ranking_amigos_gan_per.png", "ranking_top_10_partidas_amigos_gan_per",
     Constantes::ACCION_OBTENER_ESTADIS_AMIGOS_GAN_PER, false},
};

} // namespace kwizendor
