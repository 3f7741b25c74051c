#include "screens/game/PantallaPractica.h"

namespace kwizendor {

Escena PantallaPractica::createScene(const std::string&, int) {
    return crearEscena<PantallaPractica>();
}

} // namespace kwizendor
