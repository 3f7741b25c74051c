#include "screens/game/PantallaComodines.h"

namespace kwizendor {

Escena PantallaComodines::createScene() {
    return crearEscena<PantallaComodines>();
}

} // namespace kwizendor
