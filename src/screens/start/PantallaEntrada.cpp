#include "screens/start/PantallaEntrada.h"

namespace kwizendor {

Escena PantallaEntrada::createScene() {
    return crearEscena<PantallaEntrada>();
}

} // namespace kwizendor
