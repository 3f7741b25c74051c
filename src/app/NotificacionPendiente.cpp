/*
 * Asks the server for a waiting notification and hands it on as a map, or as null when the request
 * fails or the reply holds no such object.
 */
#include "app/NotificacionPendiente.h"

#include "core/Constantes.h"
#include "net/BaseBean.h"
#include "net/HacerPeticion.h"
#include "ui/Jugador.h"

namespace kwizendor {
namespace {

engine::Value leerNotificacion(const engine::HttpResponse& respuesta) {
    BaseBean bean;
    if (!respuesta.succeeded || !bean.deserialize(respuesta.body))
        return {};
    const ValorJson notificacion = bean.miembro("notificacion");
    if (!notificacion.esObjeto())
        return {};

    engine::ValueMap miembros{{"PARTIDA_REAL", notificacion["PARTIDA_REAL"].entero()}};
    // These are passed on as text, unlike PARTIDA_REAL, which goes as an integer.
    for (const char* nombre : {"PANTALLA_NOTIFICACION", "ID_PARTIDA", "ID_TORNEO", "ID_JUGADOR"})
        miembros.emplace(nombre, notificacion[nombre].texto());
    return miembros;
}

} // namespace

void buscarNotificacionPendiente(std::function<void(engine::Value)> responder) {
    // The lambda owns responder, because the answer may arrive after this function has returned.
    const auto recibir = [responder = std::move(responder)](const engine::HttpResponse& respuesta) {
        responder(leerNotificacion(respuesta));
    };
    HacerPeticion::peticion(nuevaPeticion<BaseBean>(Constantes::ACCION_MIRAR_NOTIFICACION).serialize(),
                            {engine::Lifetime::forever(), recibir});
}

} // namespace kwizendor
