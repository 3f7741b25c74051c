#include "screens/start/PantallaRecuperarClave.h"

namespace kwizendor {

Escena PantallaRecuperarClave::createScene() {
    return crearEscena<PantallaRecuperarClave>();
}

} // namespace kwizendor
