#include "screens/lobby/PantallaNuevaPartidaTorneo.h"

namespace kwizendor {

Escena PantallaNuevaPartidaTorneo::createScene(int) {
    return crearEscena<PantallaNuevaPartidaTorneo>();
}

} // namespace kwizendor
