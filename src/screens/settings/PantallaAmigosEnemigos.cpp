/*
 * Builds a menu of two rows that open the same list screen, told apart by the list type they pass.
 * The way back, by button or key, is PantallaMenu.
 */
#include "screens/settings/PantallaAmigosEnemigos.h"

#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {

Escena PantallaAmigosEnemigos::createScene() {
    return crearEscena<PantallaAmigosEnemigos>();
}

bool PantallaAmigosEnemigos::init() {
    Alertas::init();
    ponerMarcoYTecla({"ajustes", irA<PantallaMenu>(Desde::Izquierda)});
    ponerFilas({
        {"ico_amigos.png", "lista_amigos", irA<PantallaAmigosEnemigosListado>(Desde::Derecha, TIPO_AMIGOS)},
        {"ico_enemigos.png", "lista_enemigos", irA<PantallaAmigosEnemigosListado>(Desde::Derecha, TIPO_ENEMIGOS)},
    });
    return true;
}

} // namespace kwizendor
