#include "screens/game/PantallaTutoJuegos.h"

namespace kwizendor {

Escena PantallaTutoJuegos::createScene(Ref<DatosPartida>, int) {
    return crearEscena<PantallaTutoJuegos>();
}

} // namespace kwizendor
