/*
 * Leads an invited player from the search to the duel: `atender` subscribes, `buscar` connects if
 * need be, `buscarSala` tries to join a room, and `preguntar` hands the host's name to the
 * screen's confirmation. `aceptar` then goes on with the room already joined.
 */
#include "screens/lobby/InvitacionDuelo.h"

#include "realtime/ObjPhoton.h"
#include "ui/Alertas.h"

namespace kwizendor {
namespace {

/// Failures of a duel's questions that pass without a word.
constexpr int FALLOS_CALLADOS = 20;

} // namespace

void InvitacionDuelo::atender(Confirmar confirmar) {
    confirmar_ = std::move(confirmar);
    escuchar();
    // `atender` has to come before `buscar`: when offline, `buscar` only connects, and this
    // handler carries the search on.
    suscripcion_.poner(tiempoReal().onConected, [this](bool enLobby, bool enSala) {
        engine::log("PANTALLA PRINCIPAL CONECTADO PHOTON {:d} {:d}", enLobby, enSala);
        buscarSala();
    });
}

void InvitacionDuelo::buscar() {
    const rooms::Client& cliente = tiempoReal().getClient();
    engine::log("ESTADO {}", static_cast<int>(cliente.state()));
    if (cliente.busyWithRoom())
        return;
    // A client that is neither offline nor in the lobby gets only the overlay here; the search
    // starts when `onConected` fires.
    pantalla_.mostrarCargando();
    if (cliente.offline())
        tiempoReal().connect(Jugador::nombre());
    else if (cliente.inLobby())
        buscarSala();
}

void InvitacionDuelo::buscarSala() {
    const auto encontrada = [this](const std::string& anfitrion) {
        engine::log("empezar partida invitacion");
        pantalla_.ocultarCargando();
        preguntar(anfitrion);
    };
    // The end of the connection takes the loading overlay away.
    const auto noHay = [] {
        engine::log("no ramdom invitacion");
        tiempoReal().getClient().disconnect();
    };
    suscripcion_.poner(tiempoReal().listenerPartidas, {.onEmpezarPartida = encontrada,
                                                       .onNoRandom = noHay,
                                                       .onEsperando = [] { engine::log("esperando invitacion"); }});
    tiempoReal().joinRandomRoom(/*abierta=*/false, Jugador::nombre(), Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, "");
}

void InvitacionDuelo::preguntar(const std::string& anfitrion) {
    // It tries again on a later turn for as long as a popup or the overlay is up. The name is
    // captured by value, since the caller's string may be gone by then.
    if (pantalla_.hayPopup || pantalla_.hayCargando)
        programar(0s, [this, anfitrion] { preguntar(anfitrion); });
    else
        confirmar_(Utilidades::obtenerCadenaIdioma("invitado_partida_tr", anfitrion));
}

void InvitacionDuelo::aceptar() {
    // The room was given up when the friend left it, while the confirmation hid the message.
    if (!tiempoReal().getClient().inRoom()) {
        onAbandonado();
        return;
    }
    pantalla_.mostrarCargando();
    unirse();
}

void InvitacionDuelo::fallarPreguntas(const ErrorPeticion& error) {
    // The count is compared before it grows: the 20th failure sees 19 and stays silent, the 21st
    // sees 20 and is shown. Failed loads of the screen raise the same counter.
    if (fallos_++ >= FALLOS_CALLADOS)
        pantalla_.mostrarAlerta(error.what());
}

} // namespace kwizendor
