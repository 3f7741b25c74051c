#pragma once

// How a tournament's rounds are counted, and what its matches say about one player.

#include "net/Torneo.h"

#include <array>

namespace kwizendor {

/// The rounds of the largest tournament. A smaller one starts further on.
enum class Fase { Octavos, Cuartos, Semifinal, Finales };
inline constexpr std::array FASES{Fase::Octavos, Fase::Cuartos, Fase::Semifinal, Fase::Finales};

enum class ResultadoTorneo {
    Ninguno,
    Eliminado,
    PerdidaSemifinal,
    Tercero,
    Cuarto,
    Segundo,
    Primero,
    RendidoEnSemifinal,
    TerceroPorRendicion
};

/// Nothing for a size other than 4, 8 or 16.
std::optional<Fase> primeraFase(const Torneo& torneo);
/// The last round of an unbroken run that has matches, counted from 1. It is 1 before the draw too.
int rondaActual(const Torneo& torneo);
/// No more than the round has room for; none for a round that the tournament lacks or has not reached.
std::vector<PartidasTorneo> partidasDe(const Torneo& torneo, Fase fase);
/// The final has been drawn without a match for third place.
bool tercerPuestoCancelado(const Torneo& torneo);

bool estaDecidida(const PartidasTorneo& partida);
bool juegaEn(const PartidasTorneo& partida, int idUsuario);
/// The player's undecided match.
std::optional<PartidasTorneo> partidaPorJugar(const Torneo& torneo, int idUsuario);
/// The last match that has something to say decides.
ResultadoTorneo resultadoDe(const Torneo& torneo, int idUsuario);

} // namespace kwizendor
