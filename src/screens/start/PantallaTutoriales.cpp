#include "screens/start/PantallaTutoriales.h"

namespace kwizendor {

Escena PantallaTutoriales::createScene(bool) {
    return crearEscena<PantallaTutoriales>();
}

} // namespace kwizendor
