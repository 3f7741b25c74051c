#include "screens/game/PantallaTresRaya.h"

namespace kwizendor {

Escena PantallaTresRaya::createScene(Ref<DatosPartida>) {
    return crearEscena<PantallaTresRaya>();
}

Escena PantallaTresRaya::createScene(const std::string&) {
    return crearEscena<PantallaTresRaya>();
}

} // namespace kwizendor
