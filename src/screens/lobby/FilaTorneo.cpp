/*
 * Builds a tournament's row by adding pictures and texts to the sprite itself: flag and name
 * above, progress and time below. The kind of list decides the progress: players signed up while
 * the tournament waits, the round's name once it runs, nothing when it has ended.
 */
#include "screens/lobby/FilaTorneo.h"

#include "core/Utilidades.h"
#include "screens/lobby/ResultadoTorneo.h"
#include "screens/lobby/VistaPartidas.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

/// By `Fase`.
constexpr std::array<std::string_view, FASES.size()> NOMBRES_FASE{"octavos", "cuartos", "semifinal", "final"};

/// Empty for a size or a round that no tournament has.
std::string nombreDeRonda(const Torneo& torneo) {
    const std::optional<Fase> primera = primeraFase(torneo);
    if (!primera)
        return {};
    // Rounds count from 1 and `Fase` from 0, hence the subtraction: a tournament that starts at
    // the quarter-finals (1) and is in round 2 gives 1 + 2 - 1 = 2, "semifinal". A result past the
    // last name gives an empty text.
    const int fase = static_cast<int>(*primera) + rondaActual(torneo) - 1;
    return fase < std::ssize(NOMBRES_FASE) ? Utilidades::obtenerCadenaIdioma(NOMBRES_FASE.at(fase)) : "";
}

std::string progreso(TipoListaTorneos tipo, const Torneo& torneo) {
    if (tipo != TORNEOS_ESPERANDO)
        return "R: " + nombreDeRonda(torneo);
    return fmt::format("{}: {}/{}", Utilidades::obtenerCadenaIdioma("jugadores"), torneo.countParticipantesTorneo(),
                       torneo.getNJugadores());
}

std::string tiempoRestante(const Torneo& torneo) {
    const std::string tiempo = Utilidades::ponerFecha(torneo.getDias(), torneo.getHoras(), torneo.getMinutos());
    // With `getPorTiempo` at 1 the time is worded as the wait for the next round; otherwise it
    // stands alone.
    return torneo.getPorTiempo() == 1 ? Utilidades::obtenerCadenaIdioma("sig_ronda_en", tiempo) : tiempo;
}

Letra letraDeFila(int tamano) {
    return Letra::texto(tamano).negra().caja(Caja::enPixeles(600, 60));
}

} // namespace

FilaTorneo::FilaTorneo(TipoListaTorneos tipo, const Torneo& torneo) : Sprite("sec_reja.png") {
    setTag(torneo.getIdTorneo());
    ponerImagen(*this, banderaDeFila(torneo.getIdioma()), {45, 70});
    ponerLiteral(*this, torneo.getNombre(), letraDeFila(26), {290, 64});

    // The progress and the time share the second line, one from its left and the other from its right.
    if (tipo != TORNEOS_TERMINADOS)
        ponerLiteral(*this, progreso(tipo, torneo), letraDeFila(26), {290, 20});
    ponerLiteral(*this, tiempoRestante(torneo), letraDeFila(22).aLaDerecha(), {270, 20});
}

} // namespace kwizendor
