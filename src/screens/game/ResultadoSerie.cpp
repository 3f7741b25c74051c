#include "screens/game/ResultadoSerie.h"

#include <fmt/format.h>

namespace kwizendor {
namespace {

/// A round of three-in-a-row names its cell before the action, and one of the duel its action last.
DatosListaJugadas resultadoDeRonda(const Serie& serie, const DatosPartida& partida) {
    const bool tresRaya = partida.modoJuego == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA;
    DatosListaJugadas peticion;
    peticion.setIdUsuario(serie.idUsuario).set("idPartida", partida.idPartida).set("ronda", partida.ronda);
    if (tresRaya)
        peticion.set("casilla", partida.casilla).setAccion(Constantes::ACCION_MANDAR_RONDA_3R);
    peticion.set("aciertos", serie.aciertos);
    anadirRecuento(peticion, serie.aciertosCat, serie.fallosCat);
    if (!tresRaya)
        peticion.setAccion(Constantes::ACCION_MANDAR_RONDA_DUELO_PREG);
    return peticion;
}

/// What every request of the board begins with; the set's own members, the action and the counts follow.
DatosListaJugadas jugadaDelTablero(const Serie& serie, const DatosPartida& partida) {
    DatosListaJugadas peticion;
    peticion.set("casilla", partida.casilla).setIdUsuario(serie.idUsuario).set("idPartida", partida.idPartida);
    return peticion;
}

DatosListaJugadas resultadoDeSerieDelTablero(const Serie& serie, const DatosPartida& partida) {
    auto peticion = jugadaDelTablero(serie, partida);
    if (serie.esReto)
        peticion.set("idReto", partida.idReto);
    peticion.set("idioma", partida.idioma);
    peticion.setRespuestas({serie.respuestas.begin(), serie.respuestas.end()});
    peticion.setAccion(serie.esReto ? Constantes::ACCION_TOMA_RESPUESTAS_RETO : Constantes::ACCION_MANDAR_RONDA_FINAL);
    anadirRecuento(peticion, serie.aciertosCat, serie.fallosCat);
    return peticion;
}

bool puedeRobar(const Serie& serie, const DatosPartida& partida) {
    return partida.esMultiple() ? serie.idContrinSelec != 0 : tieneEstrella(partida.estrellitasOtro, serie.categoria);
}

/// A right answer that moves no star sends nothing: the player just goes on.
ResultadoSerie resultadoDeCasilla(const Serie& serie, const DatosPartida& partida) {
    ResultadoSerie resultado{.seGuarda = true, .categoria = serie.categoria};
    const bool respondida = serie.restantes == 0;
    const bool acertada = serie.aciertos == 1;
    // A right answer wins the star that is missing, and a wrong one loses the star that is held.
    const bool cambiaEstrella = serie.esEstrella && acertada != tieneEstrella(partida.estrellitas, serie.categoria);

    resultado.robo = acertada && serie.esEstrella && !cambiaEstrella && puedeRobar(serie, partida);
    if (acertada && !cambiaEstrella && !resultado.robo)
        return resultado;
    if (respondida && cambiaEstrella)
        resultado.estrella = acertada;

    auto peticion = jugadaDelTablero(serie, partida);
    peticion.set("acertada", acertada ? 1 : 0)
        .set("estrellita", cambiaEstrella ? 1 : 0)
        .set("robo", resultado.robo ? 1 : 0);
    if (resultado.robo && partida.esMultiple())
        peticion.set("idJugadorRoboEstrellaMulti", serie.idContrinSelec);
    peticion.set("categoria", serie.categoria).set("idPregunta", serie.idPregunta);
    peticion.setAccion(Constantes::ACCION_TOMA_RESPUESTA);
    // Stored as missed in advance, so that walking away from a question does not dodge it.
    PorCategoria fallos = serie.fallosCat;
    if (!respondida)
        ++fallos.at(serie.categoria - 1);
    anadirRecuento(peticion, serie.aciertosCat, fallos);
    resultado.peticion = std::move(peticion);
    return resultado;
}

} // namespace

ResultadoSerie resultadoDeSerie(const Serie& serie, const DatosPartida& partida) {
    if (serie.porRespuesta || partida.modoJuego == Constantes::PARAM_MODO_PARTIDA_PRACTICA)
        return {};
    if (partida.modoJuego == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA ||
        partida.modoJuego == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG)
        return {.seGuarda = true, .peticion = resultadoDeRonda(serie, partida)};
    if (serie.esReto || serie.esRondaFinal)
        return {.seGuarda = true, .peticion = resultadoDeSerieDelTablero(serie, partida)};
    return resultadoDeCasilla(serie, partida);
}

bool cuentaFalloPorAdelantado(const Serie& serie, const DatosPartida& partida) {
    return !serie.porRespuesta && !serie.esReto && !serie.esRondaFinal &&
           partida.modoJuego != Constantes::PARAM_MODO_PARTIDA_PRACTICA &&
           partida.modoJuego != Constantes::PARAM_MODO_PARTIDA_TRES_RAYA &&
           partida.modoJuego != Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;
}

void anadirRecuento(BaseBean& peticion, const PorCategoria& aciertosCat, const PorCategoria& fallosCat) {
    for (std::size_t i = 0; i < aciertosCat.size(); ++i)
        peticion.set(fmt::format("aciertoCat{}", i + 1), aciertosCat[i]);
    for (std::size_t i = 0; i < fallosCat.size(); ++i)
        peticion.set(fmt::format("falloCat{}", i + 1), fallosCat[i]);
}

} // namespace kwizendor
