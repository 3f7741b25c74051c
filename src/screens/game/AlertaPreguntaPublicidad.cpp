/*
 * Logs the stored advertisement value, then leaves the wait to publicidad with ORDEN_PUBLICIDAD.
 */
#include "core/PublicidadAdmob.h"
#include "screens/game/AlertaPregunta.h"

namespace kwizendor {

void AlertaPregunta::esperarPublicidad() {
    engine::log("num publi {}", BDLocal::obtenerPubliCompleta());
    publicidad.esperar(Constantes::ORDEN_PUBLICIDAD);
}

} // namespace kwizendor
