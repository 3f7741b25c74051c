#include "screens/settings/PantallaAmigosEnemigos.h"

#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {

Escena PantallaAmigosEnemigos::createScene() {
    return crearEscena<PantallaAmigosEnemigos>();
}

bool PantallaAmigosEnemigos::init() {
    Alertas::init();
    const Accion volver = irA<PantallaMenu>(Desde::Izquierda);
    teclaAtras(volver);
    ponerMarco({"ajustes", volver});
    ponerFilas({
        {"ico_amigos.png", "lista_amigos", irA<PantallaAmigosEnemigosListado>(Desde::Derecha, TIPO_AMIGOS)},
        {"ico_enemigos.png", "lista_enemigos", irA<PantallaAmigosEnemigosListado>(Desde::Derecha, TIPO_ENEMIGOS)},
    });
    return true;
}

} // namespace kwizendor
