#include "ui/Notificacion.h"

#include "core/Utilidades.h"
#include "engine/Log.h"
#include "ui/Plataforma.h"

namespace kwizendor {

void pedirNotificacion(engine::Node& destino, std::string grupo, std::function<void(const engine::Value&)> recibir) {
    llamarPlataforma(destino, {.mensaje = MensajesPlataforma::MIRAR_NOTIFICACION,
                               .grupo = std::move(grupo),
                               .respuestas = {{MensajesPlataforma::RECIBIR_NOTIFICACION, std::move(recibir)}}});
}

void seguirNotificacion(const engine::Value& notificacion) {
    const std::string pantalla = notificacion["PANTALLA_NOTIFICACION"].asText();
    const std::string idPartida = notificacion["ID_PARTIDA"].asText();
    const std::string idTorneo = notificacion["ID_TORNEO"].asText();
    engine::log("PARAM_PANTALLA_NOTIFICACION {}", pantalla);
    engine::log("PARAM_ID_PARTIDA {}", idPartida);
    engine::log("PARAM_ID_TORNEO {}", idTorneo);
    engine::log("PARAM_PANTALLA_NOTIFICACION {}", notificacion["ID_JUGADOR"].asText());
    Utilidades::irPantallaNotificacion(pantalla, idPartida, notificacion["PARTIDA_REAL"].asInt(), idTorneo);
}

} // namespace kwizendor
