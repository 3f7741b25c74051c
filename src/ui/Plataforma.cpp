#include "ui/Plataforma.h"

#include "bridge/Bridge.h"

namespace kwizendor {

void llamarPlataforma(engine::Node& destino, const Llamada& llamada) {
    for (const auto& respuesta : llamada.respuestas) {
        const auto recibir = [grupo = llamada.grupo, respuesta](const engine::Value& valor) {
            if (respuesta.ultima)
                bridge::bridge().forget(grupo);
            respuesta.recibir(valor);
        };
        bridge::bridge().listen(llamada.grupo, respuesta.nombre.texto(), destino, recibir);
    }
    MensajesPlataforma::enviar(llamada.mensaje, llamada.valor);
}

} // namespace kwizendor
