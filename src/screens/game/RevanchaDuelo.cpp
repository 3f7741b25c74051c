#include "screens/game/RevanchaDuelo.h"

#include "realtime/ObjPhoton.h"
#include "ui/Alertas.h"

namespace kwizendor {

void RevanchaDuelo::pedir(const PartidaDueloReal& terminado) {
    sala_ = std::to_string(terminado.getInt("idPartida"));
    // The mode of a rematch room only has to be the same on both devices.
    modo_ = terminado.getInt("tipo");
    idioma_ = terminado.getTexto("idioma");
    rival_ = terminado.getTexto("nombreContrincante");

    escuchar(terminado.getInt("idJugador2"));
    enElLobby([this] {
        Utilidades::trackGoogleAnalytics("PARTIDA REAL");
        buscarSala();
    });
}

void RevanchaDuelo::onDesconectado() {
    engine::log("onDesconectado");
}

void RevanchaDuelo::buscarSala() {
    const auto empezar = [this](const std::string&) {
        engine::log("empezar partida revancha");
        unirse();
    };
    suscripcion_.poner(
        tiempoReal().listenerPartidas,
        {.onEmpezarPartida = empezar, .onNoRandom = [this] { crearSala(); }, .onEsperando = [this] { onEsperando(); }});
    engine::log("UNIRSE A {}", sala_);
    tiempoReal().joinRandomRoom(/*abierta=*/false, sala_, modo_, idioma_);
}

void RevanchaDuelo::crearSala() const {
    engine::log("no ramdom revancha");
    engine::log("CREAR PARTIDA A {}", sala_);
    tiempoReal().createRoom(sala_, /*abierta=*/false, /*nombreExacto=*/true, modo_, idioma_, rival_);
}

void RevanchaDuelo::onEsperando() {
    engine::log("esperando revancha");
    // The name was taken: the other player asked at the same moment, or a cancelled room has not expired yet.
    if (!tiempoReal().getClient().inRoom())
        programar(0.5s, [this] { buscarSala(); });
}

} // namespace kwizendor
