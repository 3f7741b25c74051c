#pragma once

// The request layer: everything that the game sends to its server goes through here.

#include "engine/Http.h"

#include <string>

namespace kwizendor {

class HacerPeticion {
public:
    /// An attempt gives up on connecting after the first, and on the whole exchange after the second.
    static constexpr engine::Seconds ESPERA_CONEXION{20};
    static constexpr engine::Seconds ESPERA_LECTURA{30};

    /// Posts a serialised bean. Requests are sent and answered in posting order; the receiver reads its answer with
    /// `Utilidades::recibirDatos`.
    static void peticion(std::string texto, engine::HttpReceiver receptor = {});
};

} // namespace kwizendor
