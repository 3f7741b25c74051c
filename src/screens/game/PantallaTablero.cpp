/*
 * Draws the board and decides where play goes on, from the game's record together with what the
 * device has stored. dibujarPartida builds the view and the tools, and then reanudarPartida takes
 * a single way forward. Popups answer later: whoever opens one leaves its purpose in
 * `accionPendiente`, and onCancel or onSelecContrinMulti takes it out and continues from there.
 */
#include "screens/game/PantallaTablero.h"

#include "core/PublicidadAdmob.h"
#include "screens/lobby/PantallaTorneo.h"

namespace kwizendor {

Escena PantallaTablero::createScene(Ref<DatosPartida> partida) {
    return crearEscenaDeJuego<PantallaTablero>(std::move(partida));
}

Escena PantallaTablero::createScene(const std::string& idPartida) {
    return crearEscenaDeJuego<PantallaTablero>(idPartida);
}

PantallaTablero::PantallaTablero() : PantallaPorTurnos("PantallaTablero", Constantes::ACCION_INFO_PARTIDA) {
    publicidad.cambiarPausa(0.5s);
}

void PantallaTablero::dibujarPartida() {
    ponerFondo("fondo_tablero.jpg");
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_TABL_DALTONI))
        ponerImagen(*this, conTema("tablero_dalt.jpg"), {240, 575});
    // Created before the tools, since ponerHerramientas asks the view for its opponents button,
    // and before the piece is placed on it.
    vista_ = add(engine::make<VistaTablero>(*datosPartida));
    opcionSuma_ = add(engine::make<OpcionCasilla>(Punto{240, 290}));
    opcionResta_ = add(engine::make<OpcionCasilla>(Punto{240, 210}));
    ponerHerramientas();

    // The server does not hear of a move that wins nothing, so the device knows the square better.
    const std::string guardada = BDLocal::getStringForKey(claveCasilla());
    // A stored square wins over the one in the record. Whichever is used passes through
    // posicionValida before the piece is placed.
    casillaActual = Tablero::posicionValida(guardada.empty() ? datosPartida->casilla : Utilidades::aEntero(guardada));
    vista_->ponerFicha(casillaActual);
    reanudarPartida();
}

void PantallaTablero::ponerHerramientas() {
    ponerBtVolver();
    ponerHerramienta("bt_juego_estadist.png", 150, [this] { verEstadisticas(); });
    ponerBtAmigo({.anima = true});
    ponerBtChat();
    // A finished game gets no reload tool. In an unfinished one the condition holds the tool back
    // while `enviandoReto_` is set.
    if (datosPartida->estado < Constantes::ESTADO_PARTIDA_TERMINADA)
        ponerBtRecargar({.si = [this] { return !enviandoReto_; }});
    // The view may have no such button, in which case it returns null and nothing is attached.
    if (Sprite* btContrarios = vista_->btContrarios())
        tocarBt(*btContrarios, [this] {
            PublicidadAdmob::quitarPublicidadBanner();
            mostrarContrarios({.mostrarAtras = true});
        });
}

void PantallaTablero::reanudarPartida() {
    // The order of the cases matters. A finished game comes before everything, even a challenge
    // still stored on the device. That stored challenge is sent before the record is asked about a
    // challenge or whose turn it is, and the final round is offered only on the player's own turn.
    if (datosPartida->estado >= Constantes::ESTADO_PARTIDA_TERMINADA) {
        mensajePartidaTerminada();
    } else if (std::string reto = BDLocal::getStringForKey(claveReto()); !reto.empty()) {
        // Its questions are about to open, so the gift waits for another time.
        enviarReto(std::move(reto));
        return;
    } else if (hayReto()) {
        reanudarReto();
    } else if (!esMiTurno()) {
        vista_->ponerTurnoDelRival();
    } else if (hayRondaFinal()) {
        PublicidadAdmob::quitarPublicidadBanner();
        ofrecerRondaFinal();
    } else {
        PublicidadCompleta::precargar();
        seguirTurno();
    }
    // Comes last because ofrecerComodines gives up when a popup or a request is already in the
    // way. It therefore cannot overwrite the `accionPendiente` of a popup opened above.
    ofrecerComodines();
}

void PantallaTablero::verEstadisticas() {
    // With several opponents one has to be picked first, and onSelecContrinMulti then makes the
    // request with the chosen id. Otherwise the request goes out at once.
    if (datosPartida->esMultiple()) {
        accionPendiente = Pendiente::VER_ESTADIS;
        mostrarContrarios({.seleccionable = true, .mostrarAtras = true});
    } else {
        pedirEstadisPartida(*datosPartida);
    }
}

void PantallaTablero::mostrarContrarios(ListaContrarios forma) {
    mostrarPopupEstrellasContrarios(datosPartida->estrellitasMulti, datosPartida->jugadores, forma);
}

// A tournament game returns to its tournament. Without a loaded record there is no tournament to
// read, so the way out is the main screen.
void PantallaTablero::salir() {
    // Only the main screen reports a set that is walked away from.
    if (datosPartida && datosPartida->idTorneo != 0 && !hayPopupPregunta)
        cambiarEscena(PantallaTorneo::createScene(std::to_string(datosPartida->idTorneo)));
    else
        irAPrincipal();
}

void PantallaTablero::onCancel() {
    PublicidadAdmob::quitarPublicidadBanner();
    // Taken at once, so that closing the alert of a failure does not start the same thing over.
    const Pendiente accion = std::exchange(accionPendiente, Pendiente::NINGUNA);
    // The banner comes back only in the last branch, as the others lead on to something else.
    // RETO_GANADO also ends there when no final round is due, and so do the two opponent choices,
    // which are then handled below.
    if (accion == Pendiente::RONDA_FINAL)
        prepararRondaFinal();
    else if (accion == Pendiente::RETO_GANADO && hayRondaFinal())
        ofrecerRondaFinal();
    else if (accion == Pendiente::HAS_SIDO_RETADO)
        hacerReto();
    else if (accion == Pendiente::SUMAR_COMODINES)
        sumarComodines();
    else
        PublicidadAdmob::ponerVisibleBanner();

    // The back key closed the choice of an opponent: the turn is still the player's, as a reload would show.
    if (accion == Pendiente::RETO_MULTI || accion == Pendiente::ROBO_ESTRELLA_MULTI)
        moverDado();
}

void PantallaTablero::onSelecContrinMulti() {
    const auto& ids = datosPartida->idsContrarios;
    // `contrinSelec` counts from 1. With three opponents, 1 gives the first id and 3 the last,
    // while 0 or 4 is out of range and gives 0.
    idContrinSelec = contrinSelec >= 1 && contrinSelec <= std::ssize(ids) ? ids.at(contrinSelec - 1) : 0;
    // Cleared on taking it, so that a later onCancel does not mistake this choice for one closed
    // without an answer and call moverDado.
    const Pendiente accion = std::exchange(accionPendiente, Pendiente::NINGUNA);
    if (accion == Pendiente::RETO_MULTI)
        crearReto();
    else if (accion == Pendiente::ROBO_ESTRELLA_MULTI)
        hacerPregunta();
    else if (accion == Pendiente::VER_ESTADIS)
        pedirEstadisPartida(*datosPartida, idContrinSelec);
}

} // namespace kwizendor
