// SKELETON

#include "realtime/ObjPhoton.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

void PantallaPrincipal::gestionPartidasReales() {
    ObjPhoton::asegurarSesion();
}

void PantallaPrincipal::conectarPhoton() {
    engine::log("conectarPhoton tReal {:d}", tReal);
    // Once cleared, a screen recreated through createScene(tReal) no longer carries the request.
    tReal = false;
}

} // namespace kwizendor
