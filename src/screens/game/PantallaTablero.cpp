#include "screens/game/PantallaTablero.h"

namespace kwizendor {

Escena PantallaTablero::createScene(Ref<DatosPartida>) {
    return crearEscena<PantallaTablero>();
}

Escena PantallaTablero::createScene(const std::string&) {
    return crearEscena<PantallaTablero>();
}

} // namespace kwizendor
