// What a tap on a row or on one of its icons does, and the requests that follow a confirmation.

#include "core/MensajesPlataforma.h"
#include "net/HacerPeticion.h"
#include "screens/lobby/ModosJuego.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTorneo.h"
#include "screens/lobby/RegistroPartida.h"

namespace kwizendor {
namespace {

// One action per game mode, in the order that NOMBRES_MODO spells out. Every table here must keep
// that order, because para() picks the entry from modoJuego alone.
constexpr PorModo ACCIONES_ACEPTAR{Constantes::ACCION_ACEPTAR_PARTIDA, Constantes::ACCION_ACEPTAR_PARTIDA_3R,
                                   Constantes::ACCION_ACEPTAR_PARTIDA_DUELO_PREG};
constexpr PorModo ACCIONES_RECHAZAR{Constantes::ACCION_RECHAZAR_PARTIDA, Constantes::ACCION_RECHAZAR_PARTIDA_3R,
                                    Constantes::ACCION_RECHAZAR_PARTIDA_DUELO_PREG};
constexpr PorModo ACCIONES_TERMINAR{Constantes::ACCION_TERMINAR_PARTIDA, Constantes::ACCION_TERMINAR_PARTIDA_3R,
                                    Constantes::ACCION_TERMINAR_PARTIDA_DUELO_PREG};
constexpr PorModo ACCIONES_CAMPANA{Constantes::ACCION_DING, Constantes::ACCION_DING_3R,
                                   Constantes::ACCION_DING_DUELO_PREG};
/// For the log.
constexpr PorModo NOMBRES_MODO{"tablero", "tres raya", "duelo"};

void anotarBorrado(int modoJuego, int idPartida) {
    engine::log("borramos la partida modo juego {}", modoJuego);
    engine::log("borramos la partida {} {}", NOMBRES_MODO.para(modoJuego), idPartida);
}

// One key per game: id 57 gives the prefix followed by 57. abrirChat writes under it and
// hayMensajesNuevos reads it, so both must build it here.
std::string claveDeChatLeido(const DatosListaJugadas& jugada) {
    return fmt::format("{}{}", BDLocal::BD_LOCAL_CHAT_MULTIPLE, jugada.getIdPartida());
}

// Called once the player has confirmed, and only for ending a game or a tournament game. Rejecting
// an invitation or deleting a finished game does not count.
void contarAbandono() {
    const char* clave = BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS;
    BDLocal::setIntForKey(clave, BDLocal::getIntForKey(clave) + 1);
}

} // namespace

void PantallaPrincipal::pulsarCabecera() const {
    if (hayAlgoDelante())
        return;
    engine::log("dejamospulsarpartida {}", puedePulsarPartida() ? "SI" : "NO");
    if (puedePulsarPartida() && !abriendoPartida)
        engine::log("pulsa Publicidad");
}

void PantallaPrincipal::selectedPartida(const Ref<DatosPartida>& partida) {
    engine::log("dejamospulsarpartida {}", puedePulsarPartida() ? "SI" : "NO");
    // A row answers only with nothing in front, no game already opening and the advertisement gate
    // open. It also needs a game or tournament id of at least 1.
    if (!admiteToques() || !puedePulsarPartida() || (partida->idPartida < 1 && partida->idTorneo < 1))
        return;
    MensajesPlataforma::quitarNotificacionesPartida(partida->idPartida);
    if (partida->idTorneo == 0) {
        abrirPartida(partida);
        return;
    }

    engine::log("id torneo {}", partida->idTorneo);
    // Tournament rows carry PENDIENTE_NADA unless they are still waiting for players. Those that
    // wait get the alert instead of the tournament's screen.
    if (partida->tipoPendiente == PENDIENTE_NADA)
        cambiarEscena(PantallaTorneo::createScene(partida), Desde::Derecha);
    else
        mostrarAlerta("esperando_unir_torneo");
}

void PantallaPrincipal::abrirPartida(const Ref<DatosPartida>& partida) {
    engine::log("id partida {}", partida->idPartida);
    if (partida->tipoPendiente == PENDIENTE_ACEPTAR) {
        // The confirmation is answered later, when the row is no longer at hand, so the id and
        // mode are kept for onConfirmar. A pending state that matches neither branch makes the tap
        // do nothing.
        idPartidaSelec = partida->idPartida;
        modoJuegoSelec = partida->modoJuego;
        confirmar(AccionPendiente::ACEPTAR_PARTIDA,
                  Utilidades::obtenerCadenaIdioma("desea_jugar_con", partida->nombreContrincante),
                  "alerta_nueva_partida.png");
    } else if (partida->tipoPendiente == PENDIENTE_NADA) {
        MensajesPlataforma::quitarPublicidadFB();
        // Without a scene the flag stays down and the rows go on answering. With one, it makes
        // admiteToques refuse a second tap while the scenes change.
        if (Escena escena = escenaDePartidaOTutorial(partida)) {
            abriendoPartida = true;
            cambiarEscena(std::move(escena));
        }
    }
}

// A game between two players relies on the server's flag. A multiplayer game compares times: last
// message 1000 and read 1000 means nothing new, 1001 means new, and 0 means there is no message at
// all.
bool PantallaPrincipal::hayMensajesNuevos(const DatosListaJugadas& jugada) {
    if (!esMultiple(jugada))
        return jugada.getHayChat() == 1;
    const std::int64_t ultimo = jugada.getFechaUltimoChat();
    const std::int64_t leido = BDLocal::getLongForKey(claveDeChatLeido(jugada));
    engine::log("chat multiple {} {}", ultimo, leido);
    return ultimo > 0 && ultimo > leido;
}

void PantallaPrincipal::abrirChat(const DatosListaJugadas& jugada) {
    MensajesPlataforma::quitarPublicidadFB();
    if (esMultiple(jugada)) {
        // Stores the time of the last message in the list, not the clock's, so a message sent
        // after the list was loaded still shows as new.
        BDLocal::setLongForKey(claveDeChatLeido(jugada), jugada.getFechaUltimoChat());
        // One of the two arguments is 0: a multiplayer chat is found by its game, the other kind
        // by the opponent.
        mostrarChat(0, jugada.getIdPartida());
    } else {
        mostrarChat(jugada.getIdJugador2(), 0);
    }
}

// The same icon means something different in each list: it rejects a pending game, deletes a
// finished one and abandons one in play, whoever's turn it is.
void PantallaPrincipal::cancelarPartida(Partidas::Lista lista, int idPartida, int modoJuego) {
    idPartidaSelec = idPartida;
    modoJuegoSelec = modoJuego;
    engine::log("borrar partida {} con modo juego {}", idPartida, modoJuego);
    if (lista == Partidas::Lista::Pendientes)
        confirmar(AccionPendiente::RECHAZAR_PARTIDA, "desea_terminar_la_partida");
    else if (lista == Partidas::Lista::Terminadas)
        confirmar(AccionPendiente::ELIMINAR_PARTIDA, "desea_eliminar_la_partida");
    else
        confirmarAbandono(AccionPendiente::TERMINAR_PARTIDA);
}

void PantallaPrincipal::cancelarPartidaTorneo(int idTorneo, int idPartida) {
    idTorneoSelec = idTorneo;
    idPartidaSelec = idPartida;
    engine::log("borrar partida {} con idtorneo {}", idPartida, idTorneo);
    confirmarAbandono(AccionPendiente::TERMINAR_PARTIDA_TORNEO);
}

void PantallaPrincipal::confirmarAbandono(AccionPendiente accion) {
    // Too many cancellations change only the warning here. The action stays the same and can still
    // be confirmed, whereas puedeCrearPartida refuses outright when the state is
    // CANCELAR_PROHIBIDO.
    if (Utilidades::puedoCancelarPartida() == Utilidades::CANCELAR_PERMITIDO)
        confirmar(accion, "desea_terminar_la_partida");
    else
        confirmar(accion, "aviso_cancelar_demasiado", "caution_ico.png");
}

void PantallaPrincipal::confirmar(AccionPendiente accion, std::string_view texto, std::string_view imagen) {
    // There is a single slot, so a later confirmation replaces an earlier one that was never
    // answered.
    accionPendiente = accion;
    mostrarAlertaConfirmacion(texto, imagen);
}

void PantallaPrincipal::onConfirmar() {
    using enum AccionPendiente;
    // The slot is emptied before the action runs, so a repeated confirmation lands on NINGUNA and
    // sends nothing.
    switch (std::exchange(accionPendiente, NINGUNA)) {
    case NINGUNA:
        return;
    case PARTIDA_TR:
        return invitacion_.aceptar();
    case ACEPTAR_PARTIDA:
        return mandarAccion(peticionDeFila(ACCIONES_ACEPTAR.para(modoJuegoSelec)));
    case RECHAZAR_PARTIDA:
        anotarBorrado(modoJuegoSelec, idPartidaSelec);
        return mandarAccion(peticionDeFila(ACCIONES_RECHAZAR.para(modoJuegoSelec)));
    case TERMINAR_PARTIDA:
        contarAbandono();
        anotarBorrado(modoJuegoSelec, idPartidaSelec);
        return mandarAccion(peticionDeFila(ACCIONES_TERMINAR.para(modoJuegoSelec)));
    case TERMINAR_PARTIDA_TORNEO:
        contarAbandono();
        engine::log("borramos la partida {} del TORNEO {}", idPartidaSelec, idTorneoSelec);
        return mandarAccion(
            peticionDeFila(Constantes::ACCION_TERMINAR_PARTIDA_TORNEO).set("idTorneo", std::to_string(idTorneoSelec)));
    case ELIMINAR_PARTIDA:
        engine::log("eliminamos la partida terminada modo juego {}", modoJuegoSelec);
        engine::log("eliminamos la partida {} {}", NOMBRES_MODO.para(modoJuegoSelec), idPartidaSelec);
        return mandarAccion(peticionDeFila(ACCIONES_ELIMINAR.para(modoJuegoSelec)));
    case ELIMINAR_PARTIDAS_TERMINADAS:
        // Concerns no single row, so it skips peticionDeFila and carries no game id.
        return mandarAccion(nuevaPeticion<Partidas>(Constantes::ACCION_ELIMINAR_PARTIDAS_TERMINADAS));
    }
}

void PantallaPrincipal::onCancel() {
    // Only an invitation has to hear of the refusal. For the other actions, emptying the slot is
    // enough, since nothing has been sent yet.
    if (std::exchange(accionPendiente, AccionPendiente::NINGUNA) == AccionPendiente::PARTIDA_TR)
        invitacion_.cancelar();
}

// Reads the id kept by the last selection, which must therefore be stored before the confirmation
// opens. renovarLista sets it back to 0 whenever the lists are drawn.
Partidas PantallaPrincipal::peticionDeFila(const char* accion) const {
    auto peticion = nuevaPeticion<Partidas>(accion);
    peticion.set("idPartida", std::to_string(idPartidaSelec));
    return peticion;
}

void PantallaPrincipal::mandarAccion(const BaseBean& peticion) {
    // Gives the load that follows its full number of resends, whatever earlier loads have spent.
    numPeticiones = 0;
    // The new lists show what came of the action, and they bring the overlay down.
    pedirSinLeer(peticion.serialize(), [this] { obtenerListaPartidas(); }, {.cargando = Cargando::SinQuitar});
}

void PantallaPrincipal::mandarCampana(const DatosListaJugadas& jugada) {
    auto peticion =
        nuevaPeticion<Partidas>(jugada.getPartidaMultiple() == "SI" ? Constantes::ACCION_DING_MULTIJUGADOR
                                                                    : ACCIONES_CAMPANA.para(jugada.getModoJuego()));
    peticion.set("idPartida", jugada.getIdPartida()).set("idJugador2", jugada.getIdJugador2());
    pedir(peticion.serialize(), &PantallaPrincipal::recibirPeticionCampana);
}

void PantallaPrincipal::recibirPeticionCampana(const Partidas& respuesta) {
    mostrarAlerta(respuesta.getMensaje(), "aviso_campana.png");
}

} // namespace kwizendor
