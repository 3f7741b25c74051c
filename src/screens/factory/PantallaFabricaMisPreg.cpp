/*
 * Builds three rows that open the same screen, PantallaFabricaMisPregLista, each with another
 * TipoMisPreguntas. That value decides there what is fetched and what a tap on a question does, so
 * nothing is requested here.
 */
#include "screens/factory/PantallaFabricaMisPreg.h"

#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaMisPregLista.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {
namespace {

// Only builds the action; the scene changes when the row is tapped.
Accion abrirLista(TipoMisPreguntas tipo) {
    return irA<PantallaFabricaMisPregLista>(Desde::Derecha, tipo);
}

} // namespace

Escena PantallaFabricaMisPreg::createScene() {
    return crearEscena<PantallaFabricaMisPreg>();
}

bool PantallaFabricaMisPreg::init() {
    Alertas::init();
    teclaAtras(irA<PantallaMenu>(Desde::Izquierda));
    ponerMarco({"mis_preguntas", irA<PantallaFabrica>(Desde::Izquierda)});
    ponerFilas({
        {"ico_preg_aprobadas.png", "mis_preguntas_aprobadas", abrirLista(MIS_PREGUNTAS_APROBADAS)},
        {"ico_preg_calificacion.png", "mis_preguntas_calif", abrirLista(MIS_PREGUNTAS_EN_CALIFICACION)},
        {"ico_preg_rechazadas.png", "mis_preguntas_rechazadas", abrirLista(MIS_PREGUNTAS_RECHAZADAS)},
    });
    return true;
}

} // namespace kwizendor
