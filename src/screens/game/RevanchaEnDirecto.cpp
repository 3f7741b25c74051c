/*
 * Sees a live rematch through lost links while its lobby popup is up, whichever player's link
 * drops. Callbacks from the connection and the room start or stop three keyed timers on the
 * screen, and two flags remember the losses and decide what a later callback may still do. The
 * waiting ends with the room recovered, with the room abandoned, or with `alPerder_` told whose
 * link stayed down.
 */
#include "screens/game/RevanchaEnDirecto.h"

#include "realtime/ObjPhoton.h"
#include "screens/game/PlazosEnDirecto.h"
#include "ui/Alertas.h"

namespace kwizendor {

bool RevanchaEnDirecto::enEspera() const {
    return pantalla_.hayPopupLobby;
}

void RevanchaEnDirecto::pararEsperas() {
    for (const Plazo& plazo : {ESPERAR_CONTRARIO, RECONECTAR, RENDIRSE})
        pantalla_.stopAction(plazo.clave);
}

void RevanchaEnDirecto::onDesconectado() {
    engine::log("onDesconectado");
    // The flag outlives the wait, so another drop raises no second alert until the rival has been
    // heard of again.
    if (!enEspera() || conexionPerdida_)
        return;
    conexionPerdida_ = true;
    pantalla_.mostrarAlertaConexion("usuario_perdido_conexion");
    seguirLaSala();
    pantalla_.after(
        ESPERAR_CONTRARIO.duracion, [this] { timeout(); }, ESPERAR_CONTRARIO.clave);
    // A rival who is still there answers at once.
    tiempoReal().mandarPing();
}

void RevanchaEnDirecto::onRejoin(bool haVuelto) {
    engine::log("onRejoin");
    if (!haVuelto || !conexionPerdida_)
        return;
    conexionPerdida_ = false;
    pantalla_.stopAction(ESPERAR_CONTRARIO.clave);
    pantalla_.descartarPopup();
    pantalla_.mostrarAlerta("usuario_reconexion", "alerta_nueva_partida.png");
}

void RevanchaEnDirecto::timeout() {
    if (!conexionPerdida_)
        return;
    pantalla_.descartarPopup();
    alPerder_(Perdida::DelRival);
}

void RevanchaEnDirecto::onPerdidoConexion() {
    engine::log("onPerdidoConexion");
    // Every failed attempt to rejoin comes here again, and is repeated until the time is up.
    if (!pantalla_.isRunning(RENDIRSE.clave)) {
        // `yoSinConexion_` outlasts the RENDIRSE timer: a failure that arrives after giving up
        // starts nothing anew.
        if (!enEspera() || yoSinConexion_)
            return;
        // The rival's wait must stop too, or it could run out and blame the rival while this
        // device is the one cut off.
        pararEsperas();
        yoSinConexion_ = true;
        pantalla_.mostrarAlertaConexion("yo_perdido_conexion");
        pantalla_.after(
            RENDIRSE.duracion, [this] { timeoutReconectar(); }, RENDIRSE.clave);
    }
    seguirLaSala();
    // Armed after each failure, while RENDIRSE keeps counting from the first one, which bounds the
    // retries.
    pantalla_.after(
        RECONECTAR.duracion, [] { tiempoReal().getClient().rejoin(); }, RECONECTAR.clave);
}

void RevanchaEnDirecto::seguirLaSala() {
    suscripcion_.poner(tiempoReal().onRejoin, [this](bool haVuelto) { onRejoin(haVuelto); });
    suscripcion_.poner(tiempoReal().listenerPartidas,
                       {.onEmpezarPartida = [this](const std::string&) { onSalaRecuperada(); },
                        .onNoRandom =
                            [this] {
                                engine::log("no ramdom reconexion");
                                pantalla_.ocultarCargando();
                                onSalaSinRival(/*sola=*/true);
                            },
                        .onEsperando =
                            [this] {
                                engine::log("esperando reconexion {:d}", yoSinConexion_);
                                onSalaSinRival(/*sola=*/false);
                            }});
}

void RevanchaEnDirecto::onSalaSinRival(bool sola) {
    pararEsperas();
    if (yoSinConexion_)
        timeoutReconectar();
    else if (sola)
        tiempoReal().abandonRoom();
    else
        pantalla_.after(
            RECONECTAR.duracion, [] { tiempoReal().getClient().rejoin(); }, RECONECTAR.clave);
}

void RevanchaEnDirecto::onSalaRecuperada() {
    engine::log("empezar partida reconexion");
    pararEsperas();
    if (pantalla_.hayPopup)
        engine::log("onGameStart haypopup");
    pantalla_.descartarPopup();
    alVolver_();
    tiempoReal().mandarRejoin();
    // Only here is the flag cleared, so that the next loss counts as a first one again.
    yoSinConexion_ = false;
}

void RevanchaEnDirecto::timeoutReconectar() {
    // A rejoin still due would otherwise go out after the player has been told that the wait is
    // over.
    pararEsperas();
    // So that a rival who is heard of again still replaces the alert.
    conexionPerdida_ = true;
    pantalla_.descartarPopup();
    alPerder_(Perdida::Propia);
}

} // namespace kwizendor
