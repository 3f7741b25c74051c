#include "screens/lobby/PantallaTorneo.h"

namespace kwizendor {

Escena PantallaTorneo::createScene(Ref<DatosPartida>) {
    return crearEscena<PantallaTorneo>();
}

Escena PantallaTorneo::createScene(const std::string&) {
    return crearEscena<PantallaTorneo>();
}

} // namespace kwizendor
