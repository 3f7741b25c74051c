#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

Escena PantallaPrincipal::createScene(bool) {
    return crearEscena<PantallaPrincipal>();
}

} // namespace kwizendor
