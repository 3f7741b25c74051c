#include "screens/lobby/PantallaTerminadas.h"

namespace kwizendor {

Escena PantallaTerminadas::createScene(bool) {
    return crearEscena<PantallaTerminadas>();
}

} // namespace kwizendor
