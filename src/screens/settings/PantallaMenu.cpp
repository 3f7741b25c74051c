#include "screens/settings/PantallaMenu.h"

namespace kwizendor {

Escena PantallaMenu::createScene() {
    return crearEscena<PantallaMenu>();
}

} // namespace kwizendor
