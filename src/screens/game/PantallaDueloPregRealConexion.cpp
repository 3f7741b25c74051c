// Keeps the live duel going when either player's link drops, and ends it when that player does not come back.

#include "realtime/ObjPhoton.h"
#include "screens/game/PantallaDueloPregReal.h"
#include "screens/game/PlazosEnDirecto.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr Plazo REANUDAR{"reconectado", 0.5s};

/// A duel that the opponent leaves counts once this many rounds are finished.
constexpr int RONDAS_PARA_CONTAR = 3;
/// Reported in place of the round when the opponent stayed away.
constexpr int RONDA_SIN_CONTRARIO = 5;

} // namespace

void PantallaDueloPregReal::comprobarContrario() {
    const std::vector<rooms::Player>& jugadores = tiempoReal().getClient().room().players;
    if (jugadores.size() < 2)
        onAbandonado();
    else if (!std::ranges::all_of(jugadores, &rooms::Player::active))
        onDesconectado();
}

void PantallaDueloPregReal::pararEsperas() {
    conexionPerdida = false;
    yoSinConexion = false;
    conectando_ = false;
    for (const Plazo& plazo : {ESPERAR_CONTRARIO, RECONECTAR, RENDIRSE, REANUDAR})
        stopAction(plazo.clave);
}

void PantallaDueloPregReal::onAbandonado() {
    engine::log("onAbandonado {:d}", finPartida);
    if (hayGanador())
        return;
    pararEsperas();
    mandarPartidaFin(Pendiente::SALIR, "contrario_salido", "alerta_borrar_partida.png");
}

void PantallaDueloPregReal::onDesconectado() {
    engine::log("onDesconectado");
    if (hayGanador())
        return;
    conexionPerdida = true;
    stopAction(REANUDAR.clave);
    pausarCuentaAtras();
    mostrarAlertaConexion("usuario_perdido_conexion");
    after(ESPERAR_CONTRARIO.duracion, std::bind_front(&PantallaDueloPregReal::timeout, this), ESPERAR_CONTRARIO.clave);
    // An opponent who is still there answers at once.
    tiempoReal().mandarPing();
}

void PantallaDueloPregReal::onRejoin(bool haVuelto) {
    engine::log("onRejoin");
    if (!haVuelto || !conexionPerdida)
        return;
    pararEsperas();
    descartarPopup();
    mostrarAlerta("usuario_reconexion", "alerta_nueva_partida.png");
    reanudarCuentaAtras();
}

void PantallaDueloPregReal::timeout() {
    if (datosPartida->ronda >= RONDAS_PARA_CONTAR)
        partidaDueloReal.setRonda(RONDA_SIN_CONTRARIO);
    mandarPartidaFin(Pendiente::DESCONECTADO, "usuario_desconexion", "alerta_sin_conexion.png");
}

void PantallaDueloPregReal::mandarPartidaFin(Pendiente accion, const char* texto, const char* imagen) {
    const auto recibirPalabraFin = [=, this] { avisarYSalir(accion, texto, imagen); };
    if (datosPartida->ronda < RONDAS_PARA_CONTAR) {
        recibirPalabraFin();
        return;
    }
    pausarCuentaAtras();
    descartarPopup();
    decidirGanador();
    mandarResultado(recibirPalabraFin);
}

void PantallaDueloPregReal::abrirSinConexion() {
    yoSinConexion = true;
    conectando_ = true;
    mostrarAlertaConexion("yo_perdido_conexion");
    pausarCuentaAtras();
    suscripcion_.poner(tiempoReal().onConected, [this](bool, bool) { onConectado(); });
    tiempoReal().connect(Jugador::nombre());
}

void PantallaDueloPregReal::onConectado() {
    // Only the first connection: the later ones are the rejoin's own.
    suscripcion_.poner(tiempoReal().onConected, {});
    if (!conectando_)
        return;
    reanudarCuentaAtras();
    if (BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_ROOM).empty()) {
        // No room was ever joined, so there is none to go back to.
        rendirseSinSala();
        return;
    }
    engine::log("uniendose a partida activa");
    seguirSalaGuardada();
    after(RECONECTAR.duracion, conectarRoom, RECONECTAR.clave);
}

void PantallaDueloPregReal::rendirseSinSala() {
    conectando_ = false;
    avisarYSalir(Pendiente::RECUPERAR, "usuario_desconexion", "alerta_sin_conexion.png");
}

void PantallaDueloPregReal::seguirSalaGuardada() {
    const auto sinRival = [this](bool sola) {
        if (yoSinConexion)
            rendirseSinSala();
        else if (sola)
            tiempoReal().abandonRoom();
        else
            after(RECONECTAR.duracion, conectarRoom, RECONECTAR.clave);
    };
    suscripcion_.poner(tiempoReal().listenerPartidas,
                       {.onEmpezarPartida = [this](const std::string&) { onSalaRecuperada(); },
                        .onNoRandom =
                            [this, sinRival] {
                                engine::log("no ramdom reconexion");
                                ocultarCargando();
                                sinRival(/*sola=*/true);
                            },
                        .onEsperando =
                            [this, sinRival] {
                                engine::log("esperando reconexion {:d}", yoSinConexion);
                                sinRival(/*sola=*/false);
                            }});
}

void PantallaDueloPregReal::onPerdidoConexion() {
    engine::log("onPerdidoConexion");
    // Every failed attempt to rejoin comes here again, and is repeated until the time is up. A duel that opened
    // without a link, and lost it again before it was back in its room, goes the same way.
    if (!isRunning(RENDIRSE.clave)) {
        if (hayGanador() || saliendo_ || (yoSinConexion && !std::exchange(conectando_, false)))
            return;
        pararEsperas();
        yoSinConexion = true;
        pausarCuentaAtras();
        mostrarAlertaConexion("yo_perdido_conexion");
        after(RENDIRSE.duracion, std::bind_front(&PantallaDueloPregReal::timeoutReconectar, this), RENDIRSE.clave);
    }
    suscripcion_.poner(tiempoReal().listenerPartidas,
                       {.onEmpezarPartida = [this](const std::string&) { onSalaRecuperada(); },
                        .onNoRandom =
                            [this] {
                                engine::log("no ramdom reconexion");
                                timeoutReconectar();
                            },
                        .onEsperando =
                            [this] {
                                engine::log("esperando reconexion {:d}", yoSinConexion);
                                timeoutReconectar();
                            }});
    after(RECONECTAR.duracion, conectarRoom, RECONECTAR.clave);
}

void PantallaDueloPregReal::conectarRoom() {
    tiempoReal().getClient().rejoin();
}

void PantallaDueloPregReal::onSalaRecuperada() {
    // The second player hears this also when it is the opponent who is back.
    if (!yoSinConexion)
        return;
    engine::log("empezar partida reconexion");
    pararEsperas();
    if (hayPopup)
        engine::log("onGameStart haypopup");
    descartarPopup();
    accionPendiente = Pendiente::PARTIDA_TR;
    tiempoReal().mandarRejoin();
    if (finPartida) {
        tiempoReal().abandonRoom();
        return;
    }
    const auto reconectado = [this] { reanudarCuentaAtras(); };
    after(REANUDAR.duracion, reconectado, REANUDAR.clave);
    comprobarContrario();
}

void PantallaDueloPregReal::timeoutReconectar() {
    stopAction(RECONECTAR.clave);
    stopAction(RENDIRSE.clave);
    avisarYSalir(Pendiente::RECUPERAR, "usuario_desconexion");
}

} // namespace kwizendor
