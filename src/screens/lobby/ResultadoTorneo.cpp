/*
 * Translates between the server's round numbers, which start at 1 for any size, and the fixed
 * phases of the largest tournament. partidasDe does that translation, and the functions that look
 * for a player's match or result go through it phase by phase. Later phases override earlier ones.
 */
#include "screens/lobby/ResultadoTorneo.h"

#include "core/Constantes.h"

#include <algorithm>

namespace kwizendor {
namespace {

using enum ResultadoTorneo;

/// By round. The last one holds the final and the match for third place.
constexpr std::array PARTIDAS_POR_FASE{8, 4, 2, 2};

// First place is told only once the tournament is over, second and third as soon as their match is
// decided, and fourth only until the tournament is over.
ResultadoTorneo resultadoEnFinales(bool esLaFinal, bool ganada, bool terminado) {
    if (esLaFinal && ganada)
        return terminado ? Primero : Ninguno;
    if (esLaFinal)
        return Segundo;
    if (ganada)
        return Tercero;
    return terminado ? Ninguno : Cuarto;
}

ResultadoTorneo resultadoEnEliminatoria(const PartidasTorneo& partida, Fase fase, int idUsuario) {
    const bool ganada = partida.getGanador() == idUsuario;
    const bool semifinalRendida = fase == Fase::Semifinal && partida.getRendido() == 1;
    // A surrendered semifinal can name as winner a user who is neither of its two players; that
    // user gets third place.
    if (!juegaEn(partida, idUsuario))
        return ganada && semifinalRendida ? TerceroPorRendicion : Ninguno;
    if (ganada)
        return Ninguno;
    if (fase != Fase::Semifinal)
        return Eliminado;
    return semifinalRendida ? RendidoEnSemifinal : PerdidaSemifinal;
}

} // namespace

std::optional<Fase> primeraFase(const Torneo& torneo) {
    switch (torneo.getInt("nJugadores")) {
    case 16:
        return Fase::Octavos;
    case 8:
        return Fase::Cuartos;
    case 4:
        return Fase::Semifinal;
    default:
        return std::nullopt;
    }
}

// Stops at the first round without matches: with matches in rounds 1 and 2 but none in 3, the
// result is 2.
int rondaActual(const Torneo& torneo) {
    int empezadas = 0;
    while (empezadas < std::ssize(FASES) && torneo.countPartidasTorneo(empezadas + 1) > 0)
        ++empezadas;
    return std::max(empezadas, 1);
}

std::vector<PartidasTorneo> partidasDe(const Torneo& torneo, Fase fase) {
    // With 8 players the first phase is Cuartos, so Semifinal is round 2, Finales is round 3, and
    // Octavos gives 0, a round that has no matches.
    const int ronda = static_cast<int>(fase) - static_cast<int>(primeraFase(torneo).value_or(Fase::Octavos)) + 1;
    std::vector<PartidasTorneo> partidas;
    for (int i = 0; i < PARTIDAS_POR_FASE.at(static_cast<std::size_t>(fase)) && i < torneo.countPartidasTorneo(ronda);
         ++i)
        partidas.push_back(torneo.getPartidasTorneo(ronda, i).value_or(PartidasTorneo()));
    return partidas;
}

bool tercerPuestoCancelado(const Torneo& torneo) {
    // The size is 0 before the final is drawn and 2 when both matches exist.
    return partidasDe(torneo, Fase::Finales).size() == 1;
}

bool estaDecidida(const PartidasTorneo& partida) {
    return partida.getGanador() >= 1;
}

bool juegaEn(const PartidasTorneo& partida, int idUsuario) {
    return partida.getIdJugador1() == idUsuario || partida.getIdJugador2() == idUsuario;
}

std::optional<PartidasTorneo> partidaPorJugar(const Torneo& torneo, int idUsuario) {
    std::optional<PartidasTorneo> pendiente;
    for (const Fase fase : FASES)
        for (PartidasTorneo& partida : partidasDe(torneo, fase))
            if (juegaEn(partida, idUsuario) && !estaDecidida(partida))
                pendiente = std::move(partida);
    return pendiente;
}

ResultadoTorneo resultadoDe(const Torneo& torneo, int idUsuario) {
    const bool terminado = torneo.getEstado() == Constantes::ESTADO_PARTIDA_TERMINADA;
    ResultadoTorneo resultado = Ninguno;
    for (const Fase fase : FASES) {
        const std::vector<PartidasTorneo> partidas = partidasDe(torneo, fase);
        for (const PartidasTorneo& partida : partidas) {
            if (!estaDecidida(partida))
                continue;
            ResultadoTorneo nuevo = Ninguno;
            // Once the tournament is over, only the last phase counts. Until then a player who
            // lost a semifinal has PerdidaSemifinal, which Tercero replaces after winning the
            // match for third place.
            if (fase != Fase::Finales && !terminado)
                nuevo = resultadoEnEliminatoria(partida, fase, idUsuario);
            else if (fase == Fase::Finales && juegaEn(partida, idUsuario))
                nuevo = resultadoEnFinales(&partida == &partidas.front(), partida.getGanador() == idUsuario, terminado);
            if (nuevo != Ninguno)
                resultado = nuevo;
        }
    }
    return resultado;
}

} // namespace kwizendor
