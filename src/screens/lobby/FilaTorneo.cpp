#include "screens/lobby/FilaTorneo.h"

#include "core/Utilidades.h"
#include "net/Torneo.h"
#include "screens/lobby/VistaPartidas.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

constexpr int MAX_RONDAS = 4;

/// The last round that has matches, from 1.
int rondaActual(const Torneo& torneo) {
    int ronda = 1;
    while (ronda < MAX_RONDAS && torneo.countPartidasTorneo(ronda) > 0 && torneo.countPartidasTorneo(ronda + 1) > 0)
        ++ronda;
    return ronda;
}

/// Empty for a size or a round that no tournament has.
std::string nombreDeRonda(const Torneo& torneo) {
    constexpr std::pair<int, std::string_view> RONDAS[] = {
        {16, "octavos"}, {8, "cuartos"}, {4, "semifinal"}, {2, "final"}};
    const int tamano = Utilidades::aEntero(torneo.getNJugadores());
    if (tamano != 4 && tamano != 8 && tamano != 16)
        return {};
    const int enJuego = tamano >> (rondaActual(torneo) - 1);
    for (const auto& [jugadores, clave] : RONDAS)
        if (jugadores == enJuego)
            return Utilidades::obtenerCadenaIdioma(clave);
    return {};
}

std::string progreso(TipoListaTorneos tipo, const Torneo& torneo) {
    if (tipo != TORNEOS_ESPERANDO)
        return "R: " + nombreDeRonda(torneo);
    return fmt::format("{}: {}/{}", Utilidades::obtenerCadenaIdioma("jugadores"), torneo.countParticipantesTorneo(),
                       torneo.getNJugadores());
}

std::string tiempoRestante(const Torneo& torneo) {
    const std::string tiempo = Utilidades::ponerFecha(torneo.getDias(), torneo.getHoras(), torneo.getMinutos());
    return torneo.getPorTiempo() == 1 ? Utilidades::obtenerCadenaIdioma("sig_ronda_en", tiempo) : tiempo;
}

Letra letraDeFila(int tamano, float anchoPixeles) {
    return Letra::texto(tamano).negra().caja(Caja::enPixeles(anchoPixeles, 60)).enUnaLinea();
}

} // namespace

FilaTorneo::FilaTorneo(TipoListaTorneos tipo, const Torneo& torneo) : Sprite("sec_reja.png") {
    setTag(torneo.getIdTorneo());
    ponerImagen(*this, banderaDeFila(torneo.getIdioma()), {45, 70});
    ponerLiteral(*this, torneo.getNombre(), letraDeFila(26, 510), {260, 64});

    // The progress and the time share the second line, each in a box of its own.
    const bool terminado = tipo == TORNEOS_TERMINADOS;
    if (!terminado)
        ponerLiteral(*this, progreso(tipo, torneo), letraDeFila(26, 270), {180, 25});
    if (!terminado || torneo.getDias() != 0 || torneo.getHoras() != 0 || torneo.getMinutos() != 0)
        ponerLiteral(*this, tiempoRestante(torneo), letraDeFila(22, 276).aLaDerecha(), {370, 23});
}

} // namespace kwizendor
