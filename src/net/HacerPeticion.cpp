/*
 * Queues a serialised bean with the engine as the body of a request to one fixed address, with
 * both time limits set.
 */
#include "net/HacerPeticion.h"

#include "core/Constantes.h"
#include "engine/Log.h"

namespace kwizendor {

void HacerPeticion::peticion(std::string texto, engine::HttpReceiver receptor) {
    engine::log("enviamos al servidor");
    engine::http().enqueue({.url = Constantes::SERVER,
                            .body = std::move(texto),
                            .connectTimeout = ESPERA_CONEXION,
                            .readTimeout = ESPERA_LECTURA},
                           std::move(receptor));
}

} // namespace kwizendor
