/*
 * Draws a turn-based duel from its game record and handles what the player does next: play the
 * round that is due, or ask for a rematch once the duel has ended. Each redraw goes through
 * ponerDatosPartida, which calls dibujarPartida, and a finished round draws the same record again.
 * Popups report back to onConfirmar and onCancel, where accionPendiente tells what the popup was
 * about. A rematch follows the type of the duel just played: a request to the server for a
 * turn-based one, an invitation through arranque_ for a live one.
 */
#include "screens/game/PantallaDueloPreg.h"

#include "core/PublicidadAdmob.h"
#include "realtime/ObjPhoton.h"
#include "screens/game/TablaDuelo.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr int TIPO_POR_TURNOS = 1;

} // namespace

Escena PantallaDueloPreg::createScene(Ref<DatosPartida> partida) {
    return crearEscenaDeJuego<PantallaDueloPreg>(std::move(partida));
}

Escena PantallaDueloPreg::createScene(const std::string& idPartida) {
    return crearEscenaDeJuego<PantallaDueloPreg>(idPartida);
}

void PantallaDueloPreg::dibujarPartida() {
    ponerMarcoDeDuelo("fondo_duelo_preg.jpg");
    // The opponent's points of the current round stay secret until both have played it.
    const int cerradas = std::max(datosPartida->ronda, 1) - 1;
    // With ronda at 3, cerradas is 2: on the player's turn both counts are 2, otherwise the first
    // is 3 and the opponent's stays at 2. The max above keeps cerradas at 0 when ronda is 0.
    add(engine::make<TablaDuelo>(*datosPartida, esMiTurno() ? cerradas : datosPartida->ronda, cerradas));

    if (esMiTurno() && datosPartida->estado == Constantes::ESTADO_PARTIDA_INICIADA) {
        ponerBtJugar();
        cargarPublicidadCompleta();
    }
    // onConfirmar asks for a rematch only while accionPendiente holds this same value.
    terminarDuelo(Pendiente::NUEVO_DUELO);
    ofrecerComodines();
}

void PantallaDueloPreg::ponerBtJugar() {
    const auto& categorias = datosPartida->categoriasDuelo;
    // Rounds count from 1 in this record, unlike in the live duel, which counts from 0. Round 4
    // reads categorias[3]; round 0, or round 5 with four entries, gets category 0.
    const int ronda = datosPartida->ronda;
    // A round that the record does not hold has no category, which ends in the failure's message.
    const int categoria = ronda >= 1 && ronda <= std::ssize(categorias) ? categorias[ronda - 1] : 0;

    // The caption stands on the screen beside the enlarged button rather than on it, at the size given.
    Sprite& btJugar = ponerImagen(*this, "bt_verde.png", {240, 200});
    btJugar.setScale(1.2F);
    ponerTexto(*this, "jugar", Letra::titulo(35 + ajusteFuente), {240, 205});
    tocarBt(btJugar, [this, categoria] { jugarRonda(categoria); }, {.anima = false});
}

void PantallaDueloPreg::onOcultarPregunta() {
    engine::log("onOcultarPregunta");
    // The Ref is passed by value, so the record stays alive while it is moved back into the member
    // it came from.
    ponerDatosPartida(datosPartida);
    PublicidadAdmob::ponerVisibleBanner();
    // The comparison relies on the order of the state constants: a state from
    // ESTADO_PARTIDA_TERMINADA upwards counts as an ended duel.
    if (datosPartida->estado < Constantes::ESTADO_PARTIDA_TERMINADA)
        esperarPublicidad();
    else
        programarPublicidad();
}

void PantallaDueloPreg::onConfirmar() {
    PublicidadAdmob::ponerVisibleBanner();
    if (accionPendiente != Pendiente::NUEVO_DUELO)
        return;
    engine::log("datosPartida->tipoPartida {}", datosPartida->tipoPartida);
    if (datosPartida->tipoPartida == TIPO_POR_TURNOS)
        pedirRevancha(Constantes::ACCION_PARTIDA_USUARIO_DUELO_PREG_SIN_RECARGA);
    else
        pedirRevanchaEnDirecto();
}

// Chooses the way out of the alert: DESCONECTADO makes onCancel cancel arranque_ before leaving,
// while RECUPERAR only leaves.
void PantallaDueloPreg::perderRevancha(RevanchaEnDirecto::Perdida perdida) {
    const bool delRival = perdida == RevanchaEnDirecto::Perdida::DelRival;
    mostrarAlerta("usuario_desconexion", delRival ? "alerta_sin_conexion.png" : "");
    accionPendiente = delRival ? Pendiente::DESCONECTADO : Pendiente::RECUPERAR;
}

void PantallaDueloPreg::onCancel() {
    switch (accionPendiente) {
    case Pendiente::DESCONECTADO:
        arranque_.cancelar();
        irAPrincipal();
        break;
    case Pendiente::RECUPERAR:
        irAPrincipal();
        break;
    default:
        PantallaPorTurnos::onCancel();
    }
}

void PantallaDueloPreg::pedirRevanchaEnDirecto() {
    engine::log("Estaod conexion {} {}", static_cast<int>(tiempoReal().getClient().state()),
                Constantes::PARAM_MODO_PARTIDA_DUELO_PREG);
    // Outside the lobby no invitation goes out. This call only starts the connection and shows the
    // error, so the player has to ask for the rematch again.
    if (!tiempoReal().getClient().inLobby()) {
        tiempoReal().connect(Jugador::nombre());
        mostrarAlerta("error_conexion_appwrap", "alerta_sin_conexion.png");
        return;
    }
    Utilidades::trackGoogleAnalytics("PARTIDA REAL");
    arranque_.invitar({datosPartida->idJugador2, datosPartida->nombreContrincante}, datosPartida->idioma);
}

} // namespace kwizendor
