/*
 * Builds a menu of three rows, each sliding in a further screen from the right, with one way back
 * to PantallaMenu from the left. Suggesting and rating share a single screen class, told apart
 * only by the Tarea handed to it.
 */
#include "screens/factory/PantallaFabrica.h"

#include "screens/factory/PantallaFabricaMisPreg.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {

Escena PantallaFabrica::createScene() {
    return crearEscena<PantallaFabrica>();
}

bool PantallaFabrica::init() {
    Alertas::init();
    ponerMarcoYTecla({"fabrica_preguntas", irA<PantallaMenu>(Desde::Izquierda)});
    ponerFilas({
        {"ico_crear_pregunta.png", "sugerir_preguntas",
         irA<PantallaFabricaSugerirValidar>(Desde::Derecha, PantallaFabricaSugerirValidar::Tarea::Sugerir)},
        {"ico_corregir_pregunta.png", "validar_preguntas",
         irA<PantallaFabricaSugerirValidar>(Desde::Derecha, PantallaFabricaSugerirValidar::Tarea::Validar)},
        {"ico_mis_preguntas.png", "mis_preguntas", irA<PantallaFabricaMisPreg>(Desde::Derecha)},
    });
    return true;
}

} // namespace kwizendor
