/*
 * Builds a menu of three rows that lead to the statistics screens, with the way back to
 * PantallaMenu.
 */
#include "screens/settings/PantallaAjustesEstadisticasSelec.h"

#include "screens/settings/PantallaAjustesEstadisticas.h"
#include "screens/settings/PantallaAjustesEstadisticasTorneos.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {

Escena PantallaAjustesEstadisticasSelec::createScene() {
    return crearEscena<PantallaAjustesEstadisticasSelec>();
}

bool PantallaAjustesEstadisticasSelec::init() {
    Alertas::init();
    ponerMarcoYTecla({"estadisticas", irA<PantallaMenu>(Desde::Izquierda)});

    // Both rows of totals open the same screen, told apart by `idioma` alone. The id is the
    // player's own, read while the menu is built, so that screen offers its share button.
    const auto verTotales = [](const char* idioma) {
        return irA<PantallaAjustesEstadisticas>(Desde::Derecha, idioma, Jugador::id());
    };
    ponerFilas({
        {"ico_ajustes_estadis_idiomas.png", "partidas_idiomas", verTotales("")},
        {"ico_ajustes_estadis_fut.png", "partidas_futbol_espaniol", verTotales(Constantes::IDIOMA_ESPANOL_FUT)},
        {"torneos_ico_estdis.png", "torneos",
         irA<PantallaAjustesEstadisticasTorneos>(Desde::Derecha, "", Jugador::id())},
    });
    return true;
}

} // namespace kwizendor
