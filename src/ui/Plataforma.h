#pragma once

// A call to the platform layer that expects one of several replies.

#include "core/MensajesPlataforma.h"
#include "engine/Node.h"

namespace kwizendor {

struct Llamada {
    struct Respuesta {
        NombrePlataforma nombre;
        std::function<void(const engine::Value&)> recibir;
        /// The call is over with this reply, and its group is forgotten before `recibir` runs.
        bool ultima = true;
    };

    NombrePlataforma mensaje;
    engine::Value valor;
    std::string grupo;
    std::vector<Respuesta> respuestas;
};

/// Registers the replies and sends the message. A reply comes in a later frame, and only while `destino` is on stage.
void llamarPlataforma(engine::Node& destino, const Llamada& llamada);

} // namespace kwizendor
