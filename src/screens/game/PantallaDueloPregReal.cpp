/*
 * Runs a live duel as a state machine over `fase`, moved by both players. Local presses and
 * answers go out to the room, and those of the opponent come back through the listeners that
 * escucharSala sets. A start message means something different in each phase, so empezarPreguntas
 * decides by phase what to do with it. Leaving has two outcomes, told apart by `saliendo_`: the
 * main screen, or staying here with the connection closed.
 */
#include "screens/game/PantallaDueloPregReal.h"

#include "realtime/ObjPhoton.h"

namespace kwizendor {

Escena PantallaDueloPregReal::createScene(PartidaDueloReal duelo) {
    return crearEscenaDeJuego<PantallaDueloPregReal>(std::move(duelo));
}

bool PantallaDueloPregReal::init(PartidaDueloReal duelo) {
    abrir(std::move(duelo), "PantallaDueloPregReal");
    // Set before the link is checked, because comprobarContrario may ping the opponent, and the
    // answer must find the listeners in place.
    escucharSala();
    if (tiempoReal().getClient().offline())
        abrirSinConexion();
    else
        comprobarContrario();
    return true;
}

void PantallaDueloPregReal::escucharSala() {
    LoadBalancingListener& listener = tiempoReal();
    suscripcion_.poner(listener.onRecibeEmpezarRonda, [this] { empezarPreguntas(); });
    suscripcion_.poner(listener.onRecibeRespuesta, [this](int ronda, int numero, bool correcta) {
        engine::log("recibe respuesta {} {} {:d}", ronda, numero, correcta);
        respuestaContrario(ronda, numero, correcta);
    });
    suscripcion_.poner(listener.onAbandonado, [this] { onAbandonado(); });
    suscripcion_.poner(listener.onAbandonadoYo, [this] { onAbandonadoYo(); });
    suscripcion_.poner(listener.onDesconectado, [this] { onDesconectado(); });
    suscripcion_.poner(listener.onRejoin, [this](bool haVuelto) { onRejoin(haVuelto); });
    suscripcion_.poner(listener.onPerdidoConexion, [this] { onPerdidoConexion(); });
    // The screen that started the duel lives until the frame ends, and must not act on the room meanwhile.
    suscripcion_.poner(listener.listenerPartidas, {});
}

// The first to press gets a countdown without the play button, and the other player gets one with
// it. If that one presses too, the message arrives here in CUENTA_ATRAS and opens the questions on
// this side as well.
void PantallaDueloPregReal::onJugar() {
    tiempoReal().mandarEmpezarRonda();
    if (fase == Fase::CUENTA_ATRAS)
        mostrarPreguntas();
    else
        empezarCuentaAtras(/*conBtJugar=*/false);
}

void PantallaDueloPregReal::empezarPreguntas() {
    engine::log("EMPEZAMOS PARTIDA partidalive {:d}", fase == Fase::CUENTA_ATRAS);
    switch (fase) {
    case Fase::PREPARADA:
        return empezarCuentaAtras(/*conBtJugar=*/true);
    case Fase::CUENTA_ATRAS:
        return mostrarPreguntas();
    case Fase::RONDA_CERRADA:
        empezarPendiente_ = true;
        return;
    // A press that arrives while a round is open, or after the end, is dropped, so it cannot
    // restart anything.
    case Fase::RONDA_ABIERTA:
    case Fase::TERMINADA:
        return;
    }
}

void PantallaDueloPregReal::onRespuestaPregunta(int restantes, bool acertada) {
    tiempoReal().mandarRespuestaPregunta(datosPartida->ronda, restantes, acertada);
    PantallaDueloPregDirecto::onRespuestaPregunta(restantes, acertada);
}

void PantallaDueloPregReal::onTableroAlDia() {
    if (finPartida)
        ponerPublicidadCompleta();
    else if (std::exchange(empezarPendiente_, false))
        empezarPreguntas();
}

void PantallaDueloPregReal::onFinPartida() {
    // Without a link the seat is kept, so that the last answers still reach the opponent when it comes back.
    if (!tiempoReal().getClient().offline())
        tiempoReal().abandonRoom();
}

void PantallaDueloPregReal::abandonar() {
    // Set before the room is left: onAbandonadoYo reads it to go to the main screen, and
    // onPerdidoConexion to start no reconnection.
    saliendo_ = true;
    pararEsperas();
    mostrarCargando();
    tiempoReal().abandonRoom();
}

void PantallaDueloPregReal::onAbandonadoYo() {
    engine::log("onAbandonadoYo {:d}", finPartida);
    if (saliendo_) {
        irAPrincipal();
        return;
    }
    // The duel is over, so nobody's link matters any more.
    if (conexionPerdida || yoSinConexion) {
        descartarPopup();
        accionPendiente = Pendiente::NINGUNA;
    }
    // This clears `conexionPerdida` and `yoSinConexion`, so it has to follow the test above, which
    // needs them to know whether a connection alert is to be discarded.
    pararEsperas();
    tiempoReal().getClient().disconnect();
}

} // namespace kwizendor
