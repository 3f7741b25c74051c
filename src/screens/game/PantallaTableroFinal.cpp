// The final round of a player who holds every star, the end of the game, and the rematch.

#include "screens/game/PantallaTablero.h"

#include <fmt/format.h>

#include <algorithm>

namespace kwizendor {
namespace {

constexpr std::string_view IMAGEN_RONDA_FINAL = "alerta_ronda_final.png";

} // namespace

// Passes only when the local player holds the star of every category in ORDEN_CATEGORIAS, and a
// single missing one makes it false.
bool PantallaTablero::hayRondaFinal() const {
    return std::ranges::all_of(ORDEN_CATEGORIAS, std::bind_front(tieneEstrella, datosPartida->estrellitas));
}

void PantallaTablero::ofrecerRondaFinal() {
    esReto = false;
    // With esReto false and esRondaFinal true, resultadoDeSerie sends the set as
    // ACCION_MANDAR_RONDA_FINAL. Were esReto still true, the same set would go out as the answers
    // to a challenge.
    esRondaFinal = true;
    accionPendiente = Pendiente::RONDA_FINAL;
    mostrarAlerta("mensaje_ronda", IMAGEN_RONDA_FINAL);
}

void PantallaTablero::prepararRondaFinal() {
    despejarJugada();
    // Reversing the list puts the first category of ORDEN_CATEGORIAS at the end of the request, to
    // suit a set that is asked backwards.
    asegurarPreguntas({.minimo = 1, .objetivo = FicheroPreguntas::MIN_NUM_PREGUNTAS}, [this] {
        // A set is asked from its end.
        mostrarAlertaPregunta(sacarPreguntas({ORDEN_CATEGORIAS.rbegin(), ORDEN_CATEGORIAS.rend()}),
                              Constantes::NUM_CATEGORIAS);
    });
}

void PantallaTablero::onOcultarPreguntaRondaFinalGanada() {
    // The result is written into the game first, because mensajePartidaTerminada compares
    // `ganador` with the local player to choose its message.
    datosPartida->estado = Constantes::ESTADO_PARTIDA_TERMINADA;
    datosPartida->ganador = Jugador::id();
    mensajePartidaTerminada();
    programarPublicidad();
}

void PantallaTablero::onOcultarPreguntaRondaFinalFallada() {
    vista_->despejar();
    mostrarAlerta(Utilidades::obtenerCadenaIdioma("texto_ronda_fallada", std::to_string(datosPartida->aciertos1)),
                  IMAGEN_RONDA_FINAL);
    programarPublicidad();
}

// A tournament game ends with a plain win or loss message and no rematch. Other games offer one to
// the whole group, or to the single opponent if puedoPedirRevancha allows it.
void PantallaTablero::mensajePartidaTerminada() {
    if (datosPartida->idTorneo != 0) {
        const bool ganada = datosPartida->ganador == Jugador::id();
        if (ganada)
            celebrarVictoria();
        mostrarAlerta(ganada ? "ganado" : "perdido_torneo");
        return;
    }

    const std::string_view resultado = anunciarResultado();
    if (resultado.empty())
        return;
    if (datosPartida->esMultiple())
        ofrecerRevancha(Pendiente::NUEVO_DUELO_MULTI, resultado,
                        fmt::format("{}", fmt::join(datosPartida->jugadores, ", ")));
    else if (puedoPedirRevancha())
        ofrecerRevancha(Pendiente::NUEVO_DUELO, resultado, datosPartida->nombreContrincante);
    else
        mostrarAlerta(resultado);
}

// Acts only on the two kinds of rematch that mensajePartidaTerminada can offer; any other pending
// action passes through here without effect.
void PantallaTablero::onConfirmar() {
    if (accionPendiente == Pendiente::NUEVO_DUELO)
        pedirRevancha(Constantes::ACCION_PARTIDA_USUARIO_SIN_RECARGA);
    else if (accionPendiente == Pendiente::NUEVO_DUELO_MULTI)
        pedirRevancha(Constantes::ACCION_PARTIDA_MULTIJUGADOR_SIN_RECARGA);
}

} // namespace kwizendor
