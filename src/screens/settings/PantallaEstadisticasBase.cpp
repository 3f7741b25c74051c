/*
 * Picks the way back from esAmigo, and gives both screens one error alert for failed requests.
 */
#include "screens/settings/PantallaEstadisticasBase.h"

#include "screens/settings/PantallaAjustesEstadisticasSelec.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"

namespace kwizendor {

void PantallaEstadisticasBase::volver() const {
    cambiarEscena(esAmigo ? PantallaAmigosEnemigosListado::createScene(TIPO_AMIGOS)
                          : PantallaAjustesEstadisticasSelec::createScene(),
                  Desde::Izquierda);
}

Envio PantallaEstadisticasBase::sinReenvio() {
    // The handler holds a bare `this`, so it may run only while the screen exists.
    return {.alRendirse = [this](const ErrorPeticion&) { mostrarAlerta("error_obtener_estadis_totales"); }};
}

} // namespace kwizendor
