#include "screens/settings/PantallaAjustes.h"

namespace kwizendor {

Escena PantallaAjustes::createScene() {
    return crearEscena<PantallaAjustes>();
}

} // namespace kwizendor
