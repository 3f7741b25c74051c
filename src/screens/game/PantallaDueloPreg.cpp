#include "screens/game/PantallaDueloPreg.h"

namespace kwizendor {

Escena PantallaDueloPreg::createScene(Ref<DatosPartida>) {
    return crearEscena<PantallaDueloPreg>();
}

Escena PantallaDueloPreg::createScene(const std::string&) {
    return crearEscena<PantallaDueloPreg>();
}

} // namespace kwizendor
