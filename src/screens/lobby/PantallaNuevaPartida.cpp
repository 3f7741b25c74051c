#include "screens/lobby/PantallaNuevaPartida.h"

namespace kwizendor {

Escena PantallaNuevaPartida::createScene() {
    return crearEscena<PantallaNuevaPartida>();
}

} // namespace kwizendor
