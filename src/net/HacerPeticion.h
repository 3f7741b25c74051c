#pragma once

// The request layer: everything that the game sends to its server goes through here.

#include "engine/Http.h"

#include <string>

namespace kwizendor {

class HacerPeticion {
public:
    /// Posts a serialised bean. Requests are sent and answered in posting order; the receiver reads its answer with
    /// `Utilidades::recibirDatos`.
    static void peticion(std::string texto, engine::HttpReceiver receptor = {});
};

} // namespace kwizendor
